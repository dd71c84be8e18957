import { describe, expect, test } from 'vitest'
import { Percent, TradeType, type PoolRecord, type SmartTrade } from '../../exchange'
import { encodeSwaps } from './encodeSwaps'
import { encodeStableSwap } from './routeEncoders'
import { ROUTER_MARKER } from './markers'
import { E18, PLS, TA, TB, TC, WPLS, route, stable, trade, v2, v3 } from './trades.fixture'

const SLIPPAGE = new Percent(50n, 10000n)
const options = { slippageTolerance: SLIPPAGE, recipient: TA.address }

describe('encodeSwaps totals and custody', () => {
  test('several trades of the same kind: totals are the sums of the slippage bounds and quotes', () => {
    const one = trade(TradeType.EXACT_OUTPUT, [route([v3(TA, TB)], TA, TB, 1000n, 500n)])
    const two = trade(TradeType.EXACT_OUTPUT, [route([v2(TA, TB)], TA, TB, 2000n, 700n)])
    const encoded = encodeSwaps([one, two], options)
    expect(encoded.calldatas).toHaveLength(2)
    expect(encoded.totalAmountIn.quotient).toBe((1000n * 10050n) / 10000n + (2000n * 10050n) / 10000n)
    expect(encoded.minimumAmountOut.quotient).toBe(1200n)
    expect(encoded.quoteAmountOut.quotient).toBe(1200n)
    expect(encoded.sampleTrade).toBe(one)
    expect(encoded.routerMustCustody).toBe(false)
  })

  test.each([
    { name: 'native output', t: trade(TradeType.EXACT_INPUT, [route([v3(TB, WPLS)], TB, PLS, 10n, 9n)]), custody: true, inNative: false, outNative: true },
    {
      name: 'exact input over three routes',
      t: trade(
        TradeType.EXACT_INPUT,
        [1, 2, 3].map(() => route([v3(TA, TB)], TA, TB, 10n, 9n, 33)),
      ),
      custody: true,
      inNative: false,
      outNative: false,
    },
    {
      name: 'exact output over three routes',
      t: trade(
        TradeType.EXACT_OUTPUT,
        [1, 2, 3].map(() => route([v3(TA, TB)], TA, TB, 10n, 9n, 33)),
      ),
      custody: false,
      inNative: false,
      outNative: false,
    },
    {
      name: 'native input, two routes',
      t: trade(
        TradeType.EXACT_INPUT,
        [1, 2].map(() => route([v3(WPLS, TB)], PLS, TB, 10n, 9n, 50)),
      ),
      custody: false,
      inNative: true,
      outNative: false,
    },
  ])('$name', ({ t, custody, inNative, outNative }) => {
    const encoded = encodeSwaps(t, options)
    expect([encoded.routerMustCustody, encoded.inputIsNative, encoded.outputIsNative]).toEqual([custody, inNative, outNative])
  })
})

describe('what cannot be encoded fails with its fixed text', () => {
  const unknownPool = { type: 9 } as unknown as PoolRecord
  const broken = (t: SmartTrade, mutate: (t: SmartTrade) => void) => (mutate(t), t)
  test.each([
    {
      name: 'trades of different inputs',
      trades: [trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, 1n, 1n)]), trade(TradeType.EXACT_INPUT, [route([v2(TC, TB)], TC, TB, 1n, 1n)])],
      error: 'TOKEN_IN_DIFF',
    },
    {
      name: 'trades of different outputs',
      trades: [trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, 1n, 1n)]), trade(TradeType.EXACT_INPUT, [route([v2(TA, TC)], TA, TC, 1n, 1n)])],
      error: 'TOKEN_OUT_DIFF',
    },
    {
      name: 'trades of different types',
      trades: [trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, 1n, 1n)]), trade(TradeType.EXACT_OUTPUT, [route([v2(TA, TB)], TA, TB, 1n, 1n)])],
      error: 'TRADE_TYPE_DIFF',
    },
    {
      name: 'a one-pool route of an unknown pool kind',
      trades: [broken(trade(TradeType.EXACT_INPUT, [route([stable([TA, TB])], TA, TB, 1n, 1n)]), (t) => (t.routes[0].pools = [unknownPool]))],
      error: 'Unsupported route to encode',
    },
    {
      name: 'a pool that does not hold the token the walk reached',
      trades: [broken(trade(TradeType.EXACT_INPUT, [route([v2(TA, TB), v3(TB, TC)], TA, TC, 1n, 1n)]), (t) => (t.routes[0].pools[1] = v3(TA, TC)))],
      error: 'PATH',
    },
    {
      name: 'exact output through several sections (the later ones would have no amount to aim at)',
      trades: [trade(TradeType.EXACT_OUTPUT, [route([v2(TA, TB), v3(TB, TC)], TA, TC, 1n, 1n)])],
      error: 'Unsupported route',
    },
    {
      name: 'a trade without routes',
      trades: [trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, 1n, 1n)])].map((t) => ({ ...t, routes: [] })),
      error: 'Unsupported trade to encode',
    },
  ])('$name', ({ trades, error }) => {
    expect(() => encodeSwaps(trades, options)).toThrow(new Error(error))
  })

  test.each([
    { name: 'a V2 route', t: trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, E18, E18)]) },
    {
      name: 'two stable routes',
      t: trade(
        TradeType.EXACT_INPUT,
        [1, 2].map(() => route([stable([TA, TB])], TA, TB, E18, E18, 50)),
      ),
    },
  ])('encodeStableSwap refuses $name', ({ t }) => {
    expect(() => encodeStableSwap(t, { slippage: SLIPPAGE, recipient: ROUTER_MARKER, aggregatedSlippageCheck: false })).toThrow(
      new Error('Unsupported trade to encode'),
    )
  })
})
