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
