import {
  CurrencyAmount,
  Pair,
  Pool,
  TickList,
  TradeType,
  getSwapInput,
  getSwapOutput,
  isStablePool,
  isV2Pool,
  isV3Pool,
  type Currency,
  type PoolRecord,
  type Token,
} from '../../exchange'
import type { GasModel, RouteWithQuote, RouteWithoutQuote } from '../types'
import { withGasAdjustedQuote } from './quoteRoute'

interface Step {
  amount: CurrencyAmount<Currency>
  ticksCrossed: number
}

async function stepThrough(pool: PoolRecord, amount: CurrencyAmount<Currency>, next: Currency, exactIn: boolean): Promise<Step> {
  if (isV2Pool(pool)) {
    const pair = new Pair(pool.reserve0.wrapped, pool.reserve1.wrapped)
    const [result] = exactIn ? pair.getOutputAmount(amount.wrapped) : pair.getInputAmount(amount.wrapped)
    return { amount: result, ticksCrossed: 0 }
  }
  if (isStablePool(pool)) {
    const args = { amplifier: pool.amplifier, balances: pool.balances, fee: pool.fee, outputCurrency: next, amount }
    return { amount: exactIn ? getSwapOutput(args) : getSwapInput(args), ticksCrossed: 0 }
  }
  if (isV3Pool(pool)) {
    if (!pool.ticks || pool.ticks.length === 0) throw new Error('Concentrated pool without ticks cannot be quoted locally')
    const v3 = new Pool(pool.token0, pool.token1, pool.fee, pool.sqrtRatioX96, pool.liquidity, pool.tick, pool.ticks)
    const [result, after] = exactIn
      ? await v3.getOutputAmount(amount.wrapped as CurrencyAmount<Token>)
      : await v3.getInputAmount(amount.wrapped as CurrencyAmount<Token>)
    if (result.quotient <= 0n) throw new Error('Concentrated pool yields nothing')
    return { amount: result, ticksCrossed: TickList.countInitializedTicksCrossed(pool.ticks, pool.tick, after.tickCurrent) }
  }
  throw new Error('Cannot quote unknown pool kind')
}

/** Walks a route's pools forward (exact input) or backward (exact output) with the exchange math. */
export async function quoteRouteLocally(route: RouteWithoutQuote, tradeType: TradeType): Promise<{ raw: bigint; ticks: number[] }> {
  const exactIn = tradeType === TradeType.EXACT_INPUT
  const pools = exactIn ? route.pools : [...route.pools].reverse()
  const path = exactIn ? route.path : [...route.path].reverse()
  let amount: CurrencyAmount<Currency> = CurrencyAmount.fromRawAmount(path[0], route.amount.quotient)
  const ticks: number[] = []
  for (let i = 0; i < pools.length; i++) {
    const step = await stepThrough(pools[i], amount, path[i + 1], exactIn)
    amount = step.amount
    ticks.push(step.ticksCrossed)
  }
  return { raw: amount.quotient, ticks }
}

/** Quotes routes with local math; a route whose math fails is dropped. */
export async function quoteLocally(routes: RouteWithoutQuote[], tradeType: TradeType, gasModel: GasModel): Promise<RouteWithQuote[]> {
  const quoted: RouteWithQuote[] = []
  for (const route of routes) {
    try {
      const { raw, ticks } = await quoteRouteLocally(route, tradeType)
      if (raw <= 0n) continue
      quoted.push(withGasAdjustedQuote(route, raw, tradeType, gasModel, ticks))
    } catch {
      // unquotable routes are left out
    }
  }
  return quoted
}
