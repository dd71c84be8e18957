import { beforeAll, describe, expect, test } from 'vitest'
import { CurrencyAmount, TradeType, buildBaseRoute, type PoolRecord } from '../../exchange'
import { getBestRouteCombinationByQuotes, getBestSwapRoute } from '../search/bestRouteCombination'
import type { RouteWithQuote } from '../types'
import { TA, TB, TC, USDT, useTestRouting, v2, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const TOTAL = 1000n

/** A route quoted at a percent: `quote` raw units out (or in, for exact output), gas already charged in `adjusted`. */
function quoted(pools: PoolRecord[], percent: number, quote: bigint, adjusted = quote, total = TOTAL): RouteWithQuote {
  const route = buildBaseRoute(pools, TA, TB)
  return {
    ...route,
    percent,
    amount: CurrencyAmount.fromRawAmount(TA, total).multiply(percent).divide(100),
    quote: CurrencyAmount.fromRawAmount(TB, quote),
    quoteAdjustedForGas: CurrencyAmount.fromRawAmount(TB, adjusted),
    gasEstimate: 100n,
    gasCostInToken: CurrencyAmount.fromRawAmount(TB, quote - adjusted),
    gasCostInUSD: CurrencyAmount.fromRawAmount(USDT, 7n),
  }
}

const p1 = v3(TA, TB, 500)
const p2 = v3(TA, TB, 2500)
const p3 = v3(TA, TB, 10000)
const p4 = v3(TA, TB, 100)
const p5 = v2(TA, TB)

describe('getBestSwapRoute', () => {
  test.each([
    ['a split that only equals the single route loses', 50n, undefined],
    ['a split one unit better wins', 51n, 2],
  ])('%s', (_name, secondHalf, expectedRoutes) => {
    const routes = [quoted([p1], 100, 100n), quoted([p1], 50, 50n), quoted([p2], 50, secondHalf)]
    const best = getBestSwapRoute(routes, TradeType.EXACT_INPUT)!
    expect(best.length).toBe(expectedRoutes ?? 1)
  })

  test('routes sharing a pool are never combined', () => {
    const hop = v2(TA, TC)
    const routes = [quoted([p1], 100, 100n), quoted([hop, v2(TC, TB)], 50, 80n), quoted([hop, v3(TC, TB)], 50, 80n)]
    const best = getBestSwapRoute(routes, TradeType.EXACT_INPUT)!
    expect(best).toHaveLength(1)
    expect(best[0].percent).toBe(100)
  })

  test('exact output prefers the lowest gas-adjusted input', () => {
    const routes = [quoted([p1], 100, 100n, 120n), quoted([p2], 100, 90n, 130n), quoted([p1], 50, 40n, 45n), quoted([p2], 50, 40n, 45n)]
    const best = getBestSwapRoute(routes, TradeType.EXACT_OUTPUT)!
    expect(best.map((r) => r.percent)).toEqual([50, 50])
  })

  test('gas decides: more raw output but more gas is worse', () => {
    const routes = [quoted([p1], 100, 100n, 95n), quoted([p1], 50, 52n, 42n), quoted([p2], 50, 52n, 42n)]
    expect(getBestSwapRoute(routes, TradeType.EXACT_INPUT)!).toHaveLength(1)
  })

  test('with five equally good disjoint routes and spreading always better, at most four are used', () => {
    // concave output: each route gives less per unit the more it carries
    const concave = (p: number) => BigInt(Math.round(1000 * p - 5 * p * p))
    const routes = [p1, p2, p3, p4, p5].flatMap((pool) => [20, 40, 60, 80, 100].map((percent) => quoted([pool], percent, concave(percent))))
    const best = getBestSwapRoute(routes, TradeType.EXACT_INPUT)!
    expect(best.length).toBe(4)
    expect(best.reduce((s, r) => s + r.percent, 0)).toBe(100)
    expect(getBestSwapRoute(routes, TradeType.EXACT_INPUT, { maxSplits: 2 })!.length).toBe(2)
  })

  test('nothing quoted gives nothing', () => {
    expect(getBestSwapRoute([], TradeType.EXACT_INPUT)).toBeNull()
    expect(getBestSwapRoute([quoted([p1], 40, 40n)], TradeType.EXACT_INPUT)).toBeNull()
  })
})

describe('getBestRouteCombinationByQuotes', () => {
  test('totals, largest route first, and the amount left by fractions goes to the last route', () => {
    const total = 1001n
    const routes = [quoted([p1], 100, 900n, 890n, total), quoted([p1], 75, 700n, 695n, total), quoted([p2], 25, 240n, 235n, total)]
    const amount = CurrencyAmount.fromRawAmount(TA, total)
    const best = getBestRouteCombinationByQuotes(amount, TB, routes, TradeType.EXACT_INPUT)!
    expect(best.routes.map((r) => r.percent)).toEqual([75, 25])
    expect(best.routes.map((r) => r.amount.quotient)).toEqual([750n, 251n])
    expect(best.routes.reduce((s, r) => s + r.amount.quotient, 0n)).toBe(total)
    expect(best.quote.quotient).toBe(940n)
    expect(best.quoteGasAdjusted.quotient).toBe(930n)
    expect(best.gasEstimate).toBe(200n)
    expect(best.gasCostInUSD.quotient).toBe(14n)
  })
})
