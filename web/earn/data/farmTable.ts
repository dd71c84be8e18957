import type { Address, FarmConfig, FarmToken } from './types'

/** The token keys of the built-in token table that farms name. */
export type FarmTokenKey = 'dtoken' | 'gtoken' | 'wpls' | 'usdc' | 'pepe' | 'weth' | 'hex' | 'groyp' | 'pwbtc'

interface FarmRow {
  pid: number
  lpSymbol: string
  quoteToken: FarmTokenKey
  token: FarmTokenKey
  isV1?: boolean
  isTokenOnly?: boolean
}

/** The farms of chain 369, in the order the list shows them first ("Hot"). */
export const PULSE_FARM_ROWS: readonly FarmRow[] = [
  { pid: 1, lpSymbol: 'PLS-DEX LP', quoteToken: 'wpls', token: 'dtoken' },
  { pid: 2, lpSymbol: 'DEX-ZOQ LP', quoteToken: 'dtoken', token: 'gtoken' },
  { pid: 8, lpSymbol: 'DEX-USDC LP', quoteToken: 'dtoken', token: 'usdc' },
  { pid: 12, lpSymbol: 'DEX-PEPE LP', quoteToken: 'dtoken', token: 'pepe' },
  { pid: 9, lpSymbol: 'PLS-ZOQ-v1-1% LP', quoteToken: 'wpls', token: 'gtoken', isV1: true },
  { pid: 3, lpSymbol: 'PLS-ZOQ LP', quoteToken: 'wpls', token: 'gtoken' },
  { pid: 5, lpSymbol: 'PLS-WETH LP', quoteToken: 'wpls', token: 'weth' },
  { pid: 6, lpSymbol: 'PLS-USDC LP', quoteToken: 'wpls', token: 'usdc' },
  { pid: 7, lpSymbol: 'PLS-HEX LP', quoteToken: 'wpls', token: 'hex' },
  { pid: 10, lpSymbol: 'DEX-GROYPER LP', quoteToken: 'dtoken', token: 'groyp' },
  { pid: 11, lpSymbol: 'PLS-GROYPER-PLSX-PLP', quoteToken: 'wpls', token: 'groyp' },
  { pid: 4, lpSymbol: 'PLS-PWBTC LP', quoteToken: 'wpls', token: 'pwbtc' },
]

export const PULSE_CHAIN_ID = 369

/** The pid whose pair prices the native token in USD. */
export const NATIVE_PRICE_REFERENCE_PID = 6
/** The pid of the earlier-generation pair. */
export const V1_PAIR_PID = 9
/** The pid whose LP token is the outside exchange's pair. */
export const OUTSIDE_PAIR_PID = 11

/** What a deployment supplies to turn the table into farms. */
export interface FarmSettings {
  /** Built-in tokens by key; a missing key drops the farms that name it. */
  tokens: Partial<Record<FarmTokenKey, FarmToken>>
  /** Staked-token address by pid; a missing pid drops that farm. */
  lpAddresses: Partial<Record<number, Address>>
}

const ROWS_BY_CHAIN: Record<number, readonly FarmRow[]> = {
  [PULSE_CHAIN_ID]: PULSE_FARM_ROWS,
  1: [],
}

/**
 * The farms of a chain with this deployment's addresses; a chain without
 * farms gets an empty list, and a farm whose addresses the deployment does
 * not supply is left out rather than read at an unknown address.
 */
export function getFarmConfig(chainId: number, settings: FarmSettings): FarmConfig[] {
  const rows = ROWS_BY_CHAIN[chainId] ?? []
  const farms: FarmConfig[] = []
  for (const row of rows) {
    const lpAddress = settings.lpAddresses[row.pid]
    const token = settings.tokens[row.token]
    const quoteToken = settings.tokens[row.quoteToken]
    if (!lpAddress || !token || !quoteToken) continue
    farms.push({
      pid: row.pid,
      lpSymbol: row.lpSymbol,
      lpAddress,
      token,
      quoteToken,
      ...(row.isV1 ? { isV1: true } : {}),
      ...(row.isTokenOnly ? { isTokenOnly: true } : {}),
    })
  }
  return farms
}

/** The LP addresses a page needs beyond the farm list: the reference, v1 and outside pairs. */
export function specialPairAddresses(settings: FarmSettings): { referencePair?: Address; v1Pair?: Address; outsidePair?: Address } {
  return {
    referencePair: settings.lpAddresses[NATIVE_PRICE_REFERENCE_PID],
    v1Pair: settings.lpAddresses[V1_PAIR_PID],
    outsidePair: settings.lpAddresses[OUTSIDE_PAIR_PID],
  }
}

/** Whether the chain has farms at all (the public reads run only then). */
export function chainHasFarms(chainId: number): boolean {
  return (ROWS_BY_CHAIN[chainId] ?? []).length > 0
}
