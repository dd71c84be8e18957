import type { Currency } from '../currency/baseCurrency'
import type { Price } from '../fractions/price'
import { getOutputCurrency, getTokenPrice, isStablePool, isV2Pool, isV3Pool } from './poolRecords'
import { BaseRoute, PoolRecord, RouteType } from './types'

function routeTypeOf(pool: PoolRecord): RouteType {
  if (isV2Pool(pool)) return RouteType.V2
  if (isV3Pool(pool)) return RouteType.V3
  if (isStablePool(pool)) return RouteType.STABLE
  return RouteType.MIXED
}

/** A route through pools in order; its type is the pools' kind, or MIXED once kinds differ. */
export function buildBaseRoute(pools: PoolRecord[], input: Currency, output: Currency): BaseRoute {
  if (pools.length === 0) throw new Error('Invalid route type when constructing base route')
  const path: Currency[] = [input.wrapped]
  let type = routeTypeOf(pools[0])
  for (const pool of pools) {
    path.push(getOutputCurrency(pool, path[path.length - 1]))
    if (type !== RouteType.MIXED && routeTypeOf(pool) !== type) type = RouteType.MIXED
  }
  return { type, path, pools, input, output }
}

/** The route end that is not the given currency. */
export function getQuoteCurrency(route: BaseRoute, currency: Currency): Currency {
  return currency.equals(route.input) ? route.output : route.input
}

/** Product of the pools' prices along the path. */
export function getMidPrice(route: Pick<BaseRoute, 'pools' | 'path'>): Price<Currency, Currency> {
  const { pools, path } = route
  if (!pools || pools.length === 0) throw new Error('Get mid price failed')
  let price = getTokenPrice(pools[0], path[0], path[1])
  for (let i = 1; i < pools.length; i++) price = price.multiply(getTokenPrice(pools[i], path[i], path[i + 1]))
  return price
}
