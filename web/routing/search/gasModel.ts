import { CurrencyAmount, getTokenPrice, isStablePool, isV2Pool, isV3Pool, type Currency, type PoolRecord, type Price, type Token } from '../../exchange'
import {
  BASE_SWAP_COST_STABLE_SWAP,
  BASE_SWAP_COST_V2,
  BASE_SWAP_COST_V3,
  COST_PER_EXTRA_HOP_STABLE_SWAP,
  COST_PER_EXTRA_HOP_V2,
  COST_PER_HOP_V3,
  COST_PER_INIT_TICK,
} from '../config/constants'
import { getRoutingSettings } from '../config/settings'
import type { GasCost, GasModel, PoolProvider } from '../types'

/** Gas of a route's hops: the first hop of each kind costs more than further hops of it. */
export function hopGas(pools: PoolRecord[]): bigint {
  let gas = 0n
  let v2 = 0
  let v3 = 0
  let stable = 0
  for (const pool of pools) {
    if (isV2Pool(pool)) gas += v2++ === 0 ? BASE_SWAP_COST_V2 : COST_PER_EXTRA_HOP_V2
    else if (isV3Pool(pool)) gas += (v3++ === 0 ? BASE_SWAP_COST_V3 : 0n) + COST_PER_HOP_V3
    else if (isStablePool(pool)) gas += stable++ === 0 ? BASE_SWAP_COST_STABLE_SWAP : COST_PER_EXTRA_HOP_STABLE_SWAP
  }
  return gas
}

export function routeGasEstimate(pools: PoolRecord[], initializedTickCrossedList: number[]): bigint {
  const ticks = initializedTickCrossedList.reduce((sum, n) => sum + n, 0)
  return hopGas(pools) + COST_PER_INIT_TICK * BigInt(Math.max(1, ticks))
}

/** The pool's mid price of the native token in another currency, or nothing when it cannot be priced. */
function nativePriceIn(pool: PoolRecord | undefined, native: Token, target: Currency): Price<Currency, Currency> | undefined {
  try {
    return pool ? getTokenPrice(pool, native, target.wrapped) : undefined
  } catch {
    return undefined
  }
}

/**
 * A native amount in another currency, whole raw units (the fraction of a
 * unit cannot change a ranking and keeps comparisons cheap); zero when it
 * cannot be priced.
 */
function priceThrough(price: Price<Currency, Currency> | undefined, nativeCost: CurrencyAmount<Currency>, target: Currency): CurrencyAmount<Currency> {
  try {
    if (!price) throw new Error('no price')
    return CurrencyAmount.fromRawAmount(target, price.quote(nativeCost).quotient)
  } catch {
    return CurrencyAmount.fromRawAmount(target, 0n)
  }
}

export interface GasModelParams {
  gasPriceWei: bigint | (() => Promise<bigint>)
  poolProvider: PoolProvider
  quoteCurrency: Currency
  blockNumber?: bigint | number
}

/**
 * Charges each route its gas, in the currency of its quote and in dollars,
 * priced through the first candidate pool of the native token with the quote
 * currency and with the USD gas token.
 */
export async function createGasModel({ gasPriceWei, poolProvider, quoteCurrency, blockNumber }: GasModelParams): Promise<GasModel> {
  const chainId = quoteCurrency.chainId
  const settings = getRoutingSettings(chainId)
  const usdToken = settings?.usdGasToken
  if (!usdToken) throw new Error(`No valid usd token found on chain ${chainId}`)
  const native = settings?.wrappedNative
  if (!native) throw new Error(`Unsupported chain ${chainId}. Native wrapped token not found.`)

  const quoteIsNative = quoteCurrency.wrapped.equals(native)
  const [gasPrice, usdPools, nativePools] = await Promise.all([
    typeof gasPriceWei === 'function' ? gasPriceWei() : gasPriceWei,
    poolProvider.getCandidatePools({ currencyA: native, currencyB: usdToken, blockNumber, pairs: [[native, usdToken]] }),
    quoteIsNative
      ? Promise.resolve([])
      : poolProvider.getCandidatePools({ currencyA: native, currencyB: quoteCurrency, blockNumber, pairs: [[native, quoteCurrency.wrapped]] }),
  ])
  const usdPrice = nativePriceIn(usdPools[0], native, usdToken)
  const quotePrice = quoteIsNative ? undefined : nativePriceIn(nativePools[0], native, quoteCurrency)

  // routes with the same hop mix and ticks cost the same gas; price each figure once
  const costs = new Map<bigint, GasCost>()
  return {
    estimateGasCost(route, { initializedTickCrossedList }) {
      const gasEstimate = routeGasEstimate(route.pools, initializedTickCrossedList)
      let cost = costs.get(gasEstimate)
      if (!cost) {
        const nativeCost = CurrencyAmount.fromRawAmount(native, gasEstimate * gasPrice)
        const gasCostInToken = quoteIsNative
          ? CurrencyAmount.fromRawAmount(quoteCurrency, nativeCost.quotient)
          : priceThrough(quotePrice, nativeCost, quoteCurrency)
        cost = { gasEstimate, gasCostInToken, gasCostInUSD: priceThrough(usdPrice, nativeCost, usdToken) }
        costs.set(gasEstimate, cost)
      }
      return cost
    },
  }
}
