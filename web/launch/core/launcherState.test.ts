import { describe, expect, test, vi } from 'vitest'
import { initialLauncherState, LAUNCHER_STATE_KEY, loadLauncherState, saveLauncherState, type TokenLauncherState } from './launcherState'

function memoryStorage(initial: Record<string, string> = {}) {
  const items = new Map(Object.entries(initial))
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
    removeItem: (key: string) => void items.delete(key),
  }
}

const DAY = 86_400_000
const now = 1_800_000_000_000
const saved: TokenLauncherState = {
  ...initialLauncherState,
  contractAddress: '0x' + 'ab'.repeat(20),
  tokenName: 'Rocket',
  tokenSymbol: 'RKT',
  totalSupply: '1000000000000000000000000',
  currentStep: 'step3',
  lpTokenAmount: '1000000',
} as TokenLauncherState

describe('loadLauncherState', () => {
  test.each([
    ['one day old', now - DAY, true],
    ['just under 7 days old', now - 7 * DAY + 1, true],
    ['exactly 7 days old', now - 7 * DAY, false],
    ['eight days old', now - 8 * DAY, false],
  ])('a state %s is taken only within 7 days; an expired one is removed', (_, timestamp, taken) => {
    const storage = memoryStorage({ [LAUNCHER_STATE_KEY]: JSON.stringify({ ...saved, timestamp }) })
    const { state, exists } = loadLauncherState(storage, now)
    expect(exists).toBe(taken)
    expect(state).toEqual(taken ? { ...saved, timestamp } : initialLauncherState)
    expect(storage.items.has(LAUNCHER_STATE_KEY)).toBe(taken)
  })

  test('nothing stored: the initial state, not existing', () => {
    expect(loadLauncherState(memoryStorage(), now)).toEqual({ state: initialLauncherState, exists: false })
  })

  test('a document that is not JSON is logged and ignored', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const storage = memoryStorage({ [LAUNCHER_STATE_KEY]: '{not json' })
    expect(loadLauncherState(storage, now)).toEqual({ state: initialLauncherState, exists: false })
    expect(error).toHaveBeenCalledWith('Error loading launcher state:', expect.any(SyntaxError))
    error.mockRestore()
  })

  test('fields of the wrong type fall back to their initial values', () => {
    const doc = {
      contractAddress: 'javascript:alert(1)',
      tokenName: 42,
      currentStep: 'step9',
      selectedRouter: 'v7',
      initialOwner: '0x12',
      timestamp: now - DAY,
    }
    const storage = memoryStorage({ [LAUNCHER_STATE_KEY]: JSON.stringify(doc) })
    expect(loadLauncherState(storage, now)).toEqual({ state: { ...initialLauncherState, timestamp: now - DAY }, exists: true })
  })

  test('a storage that throws is logged and treated as empty', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const storage = {
      ...memoryStorage(),
      getItem: () => {
        throw new Error('denied')
      },
    }
    expect(loadLauncherState(storage, now).exists).toBe(false)
    expect(error).toHaveBeenCalledWith('Error loading launcher state:', expect.any(Error))
    error.mockRestore()
  })
})

describe('saveLauncherState', () => {
  test('stamps the time of the save and round-trips through a load', () => {
    const storage = memoryStorage()
    const stamped = saveLauncherState(storage, saved, now)
    expect(stamped.timestamp).toBe(now)
    expect(loadLauncherState(storage, now + DAY)).toEqual({ state: { ...saved, timestamp: now }, exists: true })
  })

  test('a full storage is logged and the state kept in memory', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const storage = {
      ...memoryStorage(),
      setItem: () => {
        throw new Error('QuotaExceededError')
      },
    }
    expect(saveLauncherState(storage, saved, now)).toEqual({ ...saved, timestamp: now })
    expect(error).toHaveBeenCalledWith('Error saving launcher state:', expect.any(Error))
    error.mockRestore()
  })
})
