/** Browser-storage key of the wizard's progress. */
export const LAUNCHER_STATE_KEY = 'tokenLauncher_state'
/** A stored state older than this (7 days since its last save) is discarded. */
export const LAUNCHER_STATE_MAX_AGE_MS = 604_800_000

export type LaunchStep = 'step1' | 'step2' | 'step3' | 'step4'
export type LaunchRouter = 'v2' | 'v3'
type Address = `0x${string}`

export interface TokenLauncherState {
  contractAddress: Address | null
  tokenName: string
  tokenSymbol: string
  /** Supply in base units (18 decimals). */
  totalSupply: string
  initialOwner: Address | null
  selectedRouter: LaunchRouter
  currentStep: LaunchStep
  deploymentTxHash: string
  /** The token's reserve in the seeded classic pair (6 significant digits): the basis of the limits. */
  lpTokenAmount: string
  lpTxHash: string
  /** Time of the last save, in ms. */
  timestamp: number
}

export const initialLauncherState: Readonly<TokenLauncherState> = Object.freeze({
  contractAddress: null,
  tokenName: '',
  tokenSymbol: '',
  totalSupply: '',
  initialOwner: null,
  selectedRouter: 'v2',
  currentStep: 'step1',
  deploymentTxHash: '',
  lpTokenAmount: '',
  lpTxHash: '',
  timestamp: 0,
})

const STEPS: readonly string[] = ['step1', 'step2', 'step3', 'step4']
const ADDRESS = /^0x[0-9a-fA-F]{40}$/

export const isLaunchStep = (value: unknown): value is LaunchStep => typeof value === 'string' && STEPS.includes(value)

const text = (value: unknown, fallback: string) => (typeof value === 'string' ? value : fallback)
const address = (value: unknown): Address | null => (typeof value === 'string' && ADDRESS.test(value) ? (value as Address) : null)

/**
 * The stored document as a state: a field of the wrong type (an edited or
 * older document) falls back to its initial value instead of reaching the pages.
 */
export function sanitizeLauncherState(raw: unknown): TokenLauncherState {
  const doc = (raw && typeof raw === 'object' ? raw : {}) as Record<string, unknown>
  return {
    contractAddress: address(doc.contractAddress),
    tokenName: text(doc.tokenName, ''),
    tokenSymbol: text(doc.tokenSymbol, ''),
    totalSupply: text(doc.totalSupply, ''),
    initialOwner: address(doc.initialOwner),
    selectedRouter: doc.selectedRouter === 'v3' ? 'v3' : 'v2',
    currentStep: isLaunchStep(doc.currentStep) ? doc.currentStep : 'step1',
    deploymentTxHash: text(doc.deploymentTxHash, ''),
    lpTokenAmount: text(doc.lpTokenAmount, ''),
    lpTxHash: text(doc.lpTxHash, ''),
    timestamp: typeof doc.timestamp === 'number' && Number.isFinite(doc.timestamp) ? doc.timestamp : 0,
  }
}

type StorageLike = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>

/**
 * Reads the stored state: one saved within the last 7 days is taken (and
 * exists); an older one is removed. A storage or parse failure is logged and
 * treated as nothing stored.
 */
export function loadLauncherState(storage: StorageLike, now: number): { state: TokenLauncherState; exists: boolean } {
  try {
    const raw = storage.getItem(LAUNCHER_STATE_KEY)
    if (raw !== null) {
      const state = sanitizeLauncherState(JSON.parse(raw))
      if (now - state.timestamp < LAUNCHER_STATE_MAX_AGE_MS) return { state, exists: true }
      storage.removeItem(LAUNCHER_STATE_KEY)
    }
  } catch (error) {
    console.error('Error loading launcher state:', error)
  }
  return { state: { ...initialLauncherState }, exists: false }
}

/** Saves the state stamped with `now`; a failure (full or blocked storage) is logged and ignored. */
export function saveLauncherState(storage: StorageLike, state: TokenLauncherState, now: number): TokenLauncherState {
  const stamped = { ...state, timestamp: now }
  try {
    storage.setItem(LAUNCHER_STATE_KEY, JSON.stringify(stamped))
  } catch (error) {
    console.error('Error saving launcher state:', error)
  }
  return stamped
}

export function clearLauncherState(storage: StorageLike): void {
  try {
    storage.removeItem(LAUNCHER_STATE_KEY)
  } catch (error) {
    console.error('Error saving launcher state:', error)
  }
}
