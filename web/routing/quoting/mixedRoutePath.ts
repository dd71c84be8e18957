import { encodePacked } from 'viem'
import { getOutputCurrency, isStablePool, isV2Pool, isV3Pool, type BaseRoute, type PoolRecord } from '../../exchange'
import { MIXED_ROUTE_NON_V3_FEE } from '../config/constants'

/**
 * The quoters' packed path: token, fee, token, … from input to output (or
 * reversed for exact output); a hop that is not a concentrated pool carries
 * the marker fee.
 */
export function encodeMixedRouteToPath(route: Pick<BaseRoute, 'path' | 'pools'>, exactOutput: boolean): `0x${string}` {
  const types: ('address' | 'uint24')[] = ['address']
  const values: (string | number)[] = [route.path[0].wrapped.address]
  let current = route.path[0].wrapped
  for (const pool of route.pools) {
    const next = getOutputCurrency(pool, current).wrapped
    types.push('uint24', 'address')
    values.push(isV3Pool(pool) ? pool.fee : MIXED_ROUTE_NON_V3_FEE, next.address)
    current = next
  }
  if (exactOutput) {
    types.reverse()
    values.reverse()
  }
  return encodePacked(types, values as never)
}

/** One pool-kind flag per hop for the mixed quoter: 0 concentrated, 1 classic, 2 or 3 a stable pool of that many coins. */
export function mixedRouteFlags(pools: PoolRecord[]): bigint[] {
  return pools.map((pool) => {
    if (isV3Pool(pool)) return 0n
    if (isV2Pool(pool)) return 1n
    if (isStablePool(pool)) return pool.balances.length >= 3 ? 3n : 2n
    throw new Error('Cannot encode unknown pool kind')
  })
}
