import { describe, expect, test } from 'vitest'
import { TradeType } from '../../exchange'
import { E18, TA, TB, TC, route, trade, v2, v3 } from '../execution/trades.fixture'
import { deliveredOutput } from './deliveredOutput'

// The smart router's classic leg, as it runs on chain (fee 0.29 %): the reverse
// quote it pays, rounded up, and the forward price of what the pair received.
const amountIn = (out: bigint, rIn: bigint, rOut: bigint) => (rIn * out * 10000n) / ((rOut - out) * 9971n) + 1n
const amountOut = (inp: bigint, rIn: bigint, rOut: bigint) => (inp * 9971n * rOut) / (rIn * 10000n + inp * 9971n)

// a 6-decimal coin against an 18-decimal one at about 1:1
const R_C = 2_000_000n * 10n ** 6n
const R_A = 1_999_000n * E18
const AIM = 1000n * E18
const IN_C = amountIn(AIM, R_C, R_A)
const FORWARD = amountOut(IN_C, R_C, R_A)

describe('what the chain delivers for a trade', () => {
  test('the router formulas of this fixture do overshoot, by about a unit of the coarse input', () => {
    expect(FORWARD).toBeGreaterThan(AIM)
    expect(FORWARD - AIM).toBeLessThan(2n * 10n ** 12n)
  })

  test.each([
    {
      what: 'exact output through a classic pair: the forward output of the rounded-up input',
      trade: trade(TradeType.EXACT_OUTPUT, [route([v2(TC, TA, R_C, R_A)], TC, TA, IN_C, AIM)]),
      delivered: FORWARD,
    },
    {
      what: 'exact output split over a classic pair and a concentrated pool: only the classic part overshoots',
      trade: trade(TradeType.EXACT_OUTPUT, [
        route([v2(TC, TA, R_C, R_A)], TC, TA, IN_C, AIM, 60),
        route([v3(TC, TA)], TC, TA, 700n * 10n ** 6n, 700n * E18, 40),
      ]),
      delivered: FORWARD + 700n * E18,
    },
    {
      what: 'exact output through concentrated pools only: exactly the aim',
      trade: trade(TradeType.EXACT_OUTPUT, [route([v3(TC, TA), v3(TA, TB)], TC, TB, IN_C, AIM)]),
      delivered: AIM,
    },
    {
      what: 'exact input through a classic pair: the quoted output (the input is what is paid)',
      trade: trade(TradeType.EXACT_INPUT, [route([v2(TC, TA, R_C, R_A)], TC, TA, IN_C, FORWARD - 5n)]),
      delivered: FORWARD - 5n,
    },
  ])('$what', ({ trade: t, delivered }) => {
    const out = deliveredOutput(t)
    expect(out.quotient).toBe(delivered)
    expect(out.currency.equals(t.outputAmount.currency)).toBe(true)
  })

  test('two classic hops: each hop is priced forward from what the previous one sent', () => {
    const [rC, rA1, rA2, rB] = [3_000_000n * 10n ** 6n, 2_900_000n * E18, 1_000_000n * E18, 500_000n * E18]
    const mid = amountIn(AIM, rA2, rB)
    const first = amountIn(mid, rC, rA1)
    const t = trade(TradeType.EXACT_OUTPUT, [route([v2(TC, TA, rC, rA1), v2(TA, TB, rA2, rB)], TC, TB, first, AIM)])
    expect(deliveredOutput(t).quotient).toBe(amountOut(amountOut(first, rC, rA1), rA2, rB))
  })
})
