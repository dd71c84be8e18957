import { encodePacked } from 'viem'
import type { Currency } from '../currency/baseCurrency'
import type { Token } from '../currency/token'
import { invariant } from '../errors'

interface PathPool {
  token0: Token
  token1: Token
  fee: number
}

/**
 * The router's packed path for a route of concentrated pools: token, fee,
 * token, … from input to output, or reversed for exact output.
 */
export function encodeRouteToPath(
  route: { pools: readonly PathPool[]; input: Currency } | { pools: readonly PathPool[]; path: readonly Currency[] },
  exactOutput: boolean,
): `0x${string}` {
  const first = 'path' in route && route.path.length > 0 ? route.path[0].wrapped : (route as { input: Currency }).input.wrapped
  invariant(route.pools.length > 0, 'POOLS')
  const types: ('address' | 'uint24')[] = ['address']
  const values: (string | number)[] = [first.address]
  let inputToken = first
  for (const pool of route.pools) {
    invariant(pool && pool.token0 && pool.token1 && Number.isInteger(pool.fee), 'POOL')
    invariant(pool.token0.equals(inputToken) || pool.token1.equals(inputToken), 'PATH')
    const outputToken = pool.token0.equals(inputToken) ? pool.token1 : pool.token0
    types.push('uint24', 'address')
    values.push(pool.fee, outputToken.address)
    inputToken = outputToken
  }
  if (exactOutput) {
    types.reverse()
    values.reverse()
  }
  return encodePacked(types, values as never)
}
