/** How far a pool or pair lookup got. */
export enum PoolState {
  LOADING = 0,
  NOT_EXISTS = 1,
  EXISTS = 2,
  INVALID = 3,
}

/** One read of a batched multicall as the lookups see it. */
export interface ReadState<T> {
  valid: boolean
  loading: boolean
  result?: T | null
}

/**
 * A concentrated pool from its `slot0` and `liquidity` reads. The builder
 * may throw for values no pool can have; such a pool does not exist.
 */
export function derivePoolState<S extends { sqrtPriceX96: bigint }, L, P>(
  address: string | undefined,
  slot0: ReadState<S>,
  liquidity: ReadState<L>,
  build: (slot0: S, liquidity: L) => P,
): [PoolState, P | null] {
  if (!address || !slot0.valid || !liquidity.valid) return [PoolState.INVALID, null]
  if (slot0.loading || liquidity.loading) return [PoolState.LOADING, null]
  if (slot0.result == null || liquidity.result == null || !slot0.result.sqrtPriceX96) return [PoolState.NOT_EXISTS, null]
  try {
    return [PoolState.EXISTS, build(slot0.result, liquidity.result)]
  } catch {
    return [PoolState.NOT_EXISTS, null]
  }
}

/**
 * A classic pair from its `getReserves` read. Missing or equal tokens are
 * INVALID whatever the read says.
 */
export function derivePairState<R, P>(
  tokens: { tokenA?: { equals(o: unknown): boolean } | null; tokenB?: unknown },
  reserves: ReadState<R>,
  build: (reserves: R) => P,
): [PoolState, P | null] {
  if (reserves.loading) return [PoolState.LOADING, null]
  if (!tokens.tokenA || !tokens.tokenB || tokens.tokenA.equals(tokens.tokenB)) return [PoolState.INVALID, null]
  if (reserves.result == null) return [PoolState.NOT_EXISTS, null]
  return [PoolState.EXISTS, build(reserves.result)]
}
