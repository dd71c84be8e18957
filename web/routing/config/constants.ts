import { PoolType } from '../../exchange'

/** How many pools of each kind pool selection keeps from each step. */
export interface PoolSelectionSettings {
  topN: number
  topNDirectSwaps: number
  topNTokenInOut: number
  topNSecondHop: number
  topNWithEachBaseToken: number
  topNWithBaseToken: number
}

export const DEFAULT_POOL_SELECTOR_CONFIG: PoolSelectionSettings = {
  topN: 2,
  topNDirectSwaps: 2,
  topNTokenInOut: 2,
  topNSecondHop: 1,
  topNWithEachBaseToken: 3,
  topNWithBaseToken: 3,
}

export const V2_POOL_SELECTOR_CONFIG_BY_CHAIN: Record<number, Partial<PoolSelectionSettings>> = {
  369: { topN: 3, topNDirectSwaps: 2, topNTokenInOut: 2, topNSecondHop: 1, topNWithEachBaseToken: 3, topNWithBaseToken: 3 },
}
export const V3_POOL_SELECTOR_CONFIG_BY_CHAIN: Record<number, Partial<PoolSelectionSettings>> = {
  369: { topN: 2, topNDirectSwaps: 2, topNTokenInOut: 2, topNSecondHop: 1, topNWithEachBaseToken: 3, topNWithBaseToken: 4 },
}
/** Per-token overrides: none are configured. */
export const V2_TOKEN_POOL_SELECTOR_CONFIG: Record<number, Record<string, Partial<PoolSelectionSettings>>> = {}
export const V3_TOKEN_POOL_SELECTOR_CONFIG: Record<number, Record<string, Partial<PoolSelectionSettings>>> = {}

export function poolSelectorConfigFor(chainId: number, type: PoolType.V2 | PoolType.V3): PoolSelectionSettings {
  const table = type === PoolType.V2 ? V2_POOL_SELECTOR_CONFIG_BY_CHAIN : V3_POOL_SELECTOR_CONFIG_BY_CHAIN
  return { ...DEFAULT_POOL_SELECTOR_CONFIG, ...table[chainId] }
}

export const V3_FEE_TIERS = [100, 500, 2500, 10000] as const

/** Gas charged per hop, by pool kind, and per initialised tick crossed. */
export const BASE_SWAP_COST_V2 = 135000n
export const COST_PER_EXTRA_HOP_V2 = 50000n
export const BASE_SWAP_COST_V3 = 2000n
export const COST_PER_HOP_V3 = 80000n
export const BASE_SWAP_COST_STABLE_SWAP = 180000n
export const COST_PER_EXTRA_HOP_STABLE_SWAP = 70000n
export const COST_PER_INIT_TICK = 31000n

/** On-chain quoting through the gas-limited multicall. */
export interface QuoterSettings {
  multicallChunk: number
  gasLimitPerCall: number
  retryOnSuccessRate: { multicallChunk: number; gasLimitPerCall: number }
  retryOnOutOfGas: { multicallChunk: number; gasLimitPerCall: number }
  successRateFailureThreshold: number
  allowedBlockConflicts: number
}

export const QUOTER_SETTINGS: QuoterSettings = {
  multicallChunk: 150,
  gasLimitPerCall: 1_000_000,
  retryOnSuccessRate: { multicallChunk: 40, gasLimitPerCall: 1_000_000 },
  retryOnOutOfGas: { multicallChunk: 30, gasLimitPerCall: 1_000_000 },
  successRateFailureThreshold: 0.1,
  allowedBlockConflicts: 1,
}

/** The search's fixed shape in the worker. */
export const MAX_HOPS = 3
export const MAX_SPLITS = 4
export const DISTRIBUTION_PERCENT = 5

/** Fee field that marks a classic (non-concentrated) hop in a mixed path. */
export const MIXED_ROUTE_NON_V3_FEE = 8388608

export const ALL_POOL_TYPES = [PoolType.V2, PoolType.V3, PoolType.STABLE]
