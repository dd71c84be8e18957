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

/** Classic and stable hops are plain arithmetic: no promise, so thousands of candidates do not queue thousands of microtasks. */
function syncStep(pool: PoolRecord, amount: CurrencyAmount<Currency>, next: Currency, exactIn: boolean): Step | undefined {
  if (isV2Pool(pool)) {
    const pair = new Pair(pool.reserve0.wrapped, pool.reserve1.wrapped)
    const [result] = exactIn ? pair.getOutputAmount(amount.wrapped) : pair.getInputAmount(amount.wrapped)
    return { amount: result, ticksCrossed: 0 }
  }
  if (isStablePool(pool)) {
    const args = { amplifier: pool.amplifier, balances: pool.balances, fee: pool.fee, outputCurrency: next, amount }
    return { amount: exactIn ? getSwapOutput(args) : getSwapInput(args), ticksCrossed: 0 }
  }
  return undefined
}

async function stepThrough(pool: PoolRecord, amount: CurrencyAmount<Currency>, next: Currency, exactIn: boolean): Promise<Step> {
  if (isV3Pool(pool)) {
    if (!pool.ticks || pool.ticks.length === 0) throw new Error('Concentrated pool without ticks cannot be quoted locally')
    const v3 = new Pool(pool.token0, pool.token1, pool.fee, pool.sqrtRatioX96, pool.liquidity, pool.tick, pool.ticks)
    const [result, after] = exactIn
      ? await v3.getOutputAmount(amount.wrapped as CurrencyAmount<Token>)
      : await v3.getInputAmount(amount.wrapped as CurrencyAmount<Token>)
    if (result.quotient <= 0n) throw new Error('Concentrated pool yields nothing')
    return { amount: result, ticksCrossed: TickList.countInitializedTicksCrossed(pool.ticks, pool.tick, after.tickCurrent) }
  }
  const step = syncStep(pool, amount, next, exactIn)
  if (!step) throw new Error('Cannot quote unknown pool kind')
  return step
}

/**
 * Remembers each classic hop's answer (or failure) by pair, direction and
 * raw amount: routes that share a first pool ask it the same twenty amounts,
 * and the answer is a pure function of those.
 */
export type StepCache = Map<PoolRecord, Map<Currency, Map<bigint, Step | { failed: unknown }>>>

function cachedStep(cache: StepCache | undefined, pool: PoolRecord, amount: CurrencyAmount<Currency>, next: Currency, exactIn: boolean): Step | Promise<Step> {
  // a stable pool of three coins can be entered from two sides towards the same coin: only pairs are keyed by their output side
  if (!cache || !isV2Pool(pool)) return stepThrough(pool, amount, next, exactIn)
  let byDirection = cache.get(pool)
  if (!byDirection) cache.set(pool, (byDirection = new Map()))
  let byAmount = byDirection.get(next)
  if (!byAmount) byDirection.set(next, (byAmount = new Map()))
  const raw = amount.quotient
  let known = byAmount.get(raw)
  if (!known) {
    try {
      known = syncStep(pool, amount, next, exactIn)
    } catch (error) {
      known = { failed: error }
    }
    if (!known) return stepThrough(pool, amount, next, exactIn)
    byAmount.set(raw, known)
  }
  if ('failed' in known) throw known.failed
  return known
}

/** Walks a route's pools forward (exact input) or backward (exact output) with the exchange math. */
export async function quoteRouteLocally(route: RouteWithoutQuote, tradeType: TradeType, cache?: StepCache): Promise<{ raw: bigint; ticks: number[] }> {
  const exactIn = tradeType === TradeType.EXACT_INPUT
  const pools = exactIn ? route.pools : [...route.pools].reverse()
  const path = exactIn ? route.path : [...route.path].reverse()
  let amount: CurrencyAmount<Currency> = CurrencyAmount.fromRawAmount(path[0], route.amount.quotient)
  const ticks: number[] = []
  for (let i = 0; i < pools.length; i++) {
    const answer = cachedStep(cache, pools[i], amount, path[i + 1], exactIn)
    const step = answer instanceof Promise ? await answer : answer
    amount = step.amount
    ticks.push(step.ticksCrossed)
  }
  return { raw: amount.quotient, ticks }
}

/** Quotes routes with local math; a route whose math fails is dropped. */
export async function quoteLocally(routes: RouteWithoutQuote[], tradeType: TradeType, gasModel: GasModel): Promise<RouteWithQuote[]> {
  const quoted: RouteWithQuote[] = []
  const cache: StepCache = new Map()
  for (const route of routes) {
    try {
      const { raw, ticks } = await quoteRouteLocally(route, tradeType, cache)
      if (raw <= 0n) continue
      quoted.push(withGasAdjustedQuote(route, raw, tradeType, gasModel, ticks))
    } catch {
      // unquotable routes are left out
    }
  }
  return quoted
}
