import { buildBaseRoute, getOutputCurrency, involvesCurrency, type BaseRoute, type Currency, type PoolRecord } from '../../exchange'
import { MAX_HOPS } from '../config/constants'

/**
 * Every route of at most `maxHops` pools from tokenIn to tokenOut, by a
 * depth-first walk over the pools in their given order. A route ends at the
 * first pool that reaches tokenOut; no pool is used twice in one route.
 */
export function computeAllRoutes(tokenIn: Currency, tokenOut: Currency, pools: PoolRecord[], maxHops = MAX_HOPS): BaseRoute[] {
  const routes: BaseRoute[] = []
  const used = new Array<boolean>(pools.length).fill(false)
  const current: PoolRecord[] = []

  const walk = (from: Currency) => {
    if (current.length > maxHops) return
    if (current.length > 0 && involvesCurrency(current[current.length - 1], tokenOut)) {
      routes.push(buildBaseRoute([...current], tokenIn, tokenOut))
      return
    }
    if (current.length === maxHops) return
    for (let i = 0; i < pools.length; i++) {
      if (used[i] || !involvesCurrency(pools[i], from)) continue
      used[i] = true
      current.push(pools[i])
      walk(getOutputCurrency(pools[i], from.wrapped))
      current.pop()
      used[i] = false
    }
  }
  walk(tokenIn.wrapped)
  return routes
}
