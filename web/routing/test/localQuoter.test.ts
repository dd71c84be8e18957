import { beforeAll, describe, expect, test } from 'vitest'
import { CurrencyAmount, Pair, TradeType, buildBaseRoute } from '../../exchange'
import { quoteLocally, quoteRouteLocally } from '../quoting/localQuoter'
import type { GasModel, RouteWithoutQuote } from '../types'
import { E18, TA, TB, TC, USDT, useTestRouting, v2, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const freeGas: GasModel = {
  estimateGasCost: (route) => ({
    gasEstimate: 1n,
    gasCostInToken: CurrencyAmount.fromRawAmount(route.output, 0n),
    gasCostInUSD: CurrencyAmount.fromRawAmount(USDT, 0n),
  }),
}

const ac = v2(TA, TC, 1000n * E18, 3000n * E18)
const cb = v2(TC, TB, 5000n * E18, 1000n * E18)
const withAmount = (pools: ReturnType<typeof v2>[], raw: bigint, currency = TA): RouteWithoutQuote => ({
  ...buildBaseRoute(pools, TA, TB),
  amount: CurrencyAmount.fromFractionalAmount(currency, raw * 10n + 7n, 10n),
  percent: 50,
})

describe('local quoting', () => {
  test('exact input walks forward with the pair math, from the floored amount', async () => {
    const [mid] = new Pair(ac.reserve0, ac.reserve1).getOutputAmount(CurrencyAmount.fromRawAmount(TA, 10n * E18))
    const [out] = new Pair(cb.reserve0, cb.reserve1).getOutputAmount(mid)
    expect((await quoteRouteLocally(withAmount([ac, cb], 10n * E18), TradeType.EXACT_INPUT)).raw).toBe(out.quotient)
  })

  test('exact output walks backward from the output', async () => {
    const [mid] = new Pair(cb.reserve0, cb.reserve1).getInputAmount(CurrencyAmount.fromRawAmount(TB, 10n * E18))
    const [input] = new Pair(ac.reserve0, ac.reserve1).getInputAmount(mid)
    expect((await quoteRouteLocally(withAmount([ac, cb], 10n * E18, TB), TradeType.EXACT_OUTPUT)).raw).toBe(input.quotient)
  })

  test('routes the math cannot quote are dropped: drained pair, concentrated pool without ticks', async () => {
    const quoted = await quoteLocally(
      [withAmount([ac, cb], 10n * E18), withAmount([ac, cb], 2000n * E18, TB), { ...withAmount([ac, cb], 1n), pools: [v3(TA, TB)], path: [TA, TB] }],
      TradeType.EXACT_OUTPUT,
      freeGas,
    )
    expect(quoted).toHaveLength(1)
  })
})

describe('one batch of candidates quotes like each candidate alone', () => {
  // the same pair object crossed in both directions and at shared amounts, the case a per-pair memory could get wrong
  const ab = v2(TA, TB, 2000n * E18, 700n * E18)
  const ca = v2(TC, TA, 900n * E18, 4000n * E18)
  const candidate = (pools: ReturnType<typeof v2>[], from: typeof TA, to: typeof TA, raw: bigint): RouteWithoutQuote => ({
    ...buildBaseRoute(pools, from, to),
    amount: CurrencyAmount.fromRawAmount(from, raw),
    percent: 10,
  })
  const batch = [
    candidate([ab], TA, TB, 5n * E18),
    candidate([ab], TB, TA, 5n * E18),
    candidate([ca, ab], TC, TB, 5n * E18),
    candidate([ab, ca], TB, TC, 5n * E18),
    candidate([ab], TA, TB, 5n * E18),
    candidate([ab], TA, TB, 800n * E18),
    candidate([ab], TB, TA, 800n * E18),
  ]

  test.each([TradeType.EXACT_INPUT, TradeType.EXACT_OUTPUT])('trade type %s', async (tradeType) => {
    const alone = await Promise.all(
      batch.map((route) =>
        quoteRouteLocally(route, tradeType).then(
          (q) => q.raw,
          () => 'fails',
        ),
      ),
    )
    expect(new Set(alone).size).toBeGreaterThan(4)
    const quoted = await quoteLocally(batch, tradeType, freeGas)
    const together = batch.map(
      (route) => quoted.find((q) => q.pools === route.pools && q.input === route.input && q.amount === route.amount)?.quote.quotient ?? 'fails',
    )
    expect(together).toEqual(alone)
  })
})
