import { describe, expect, test } from 'vitest'
import { CurrencyAmount, ERC20Token, Field, Native, Percent, Price, TradeType, type SmartTrade } from '../../exchange'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'
import { quotesAmount, slippageBoundText, v1TradeFor } from './quoteForAmount'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
const PLS = Native.onChain(369)
const DEX = new ERC20Token(369, '0x00000000000000000000000000000000000000d1', 18, 'DEX', 'DEX')
const amount = (c: typeof PLS | typeof DEX, raw: bigint) => CurrencyAmount.fromRawAmount(c, raw)
const trade = (tradeType: TradeType, input: bigint, output: bigint, inCurrency: typeof PLS | typeof DEX = PLS) =>
  ({ tradeType, inputAmount: amount(inCurrency, input), outputAmount: amount(DEX, output), routes: [] }) as unknown as SmartTrade

describe('a quote stands only for the amount typed now', () => {
  test.each([
    { name: 'exact input, same amount', t: trade(TradeType.EXACT_INPUT, 5n, 9n), typed: amount(PLS, 5n), exactIn: true, ok: true },
    { name: 'exact input, an earlier amount kept while searching', t: trade(TradeType.EXACT_INPUT, 4n, 9n), typed: amount(PLS, 5n), exactIn: true, ok: false },
    {
      name: 'exact input, same raw units of the wrapped token',
      t: trade(TradeType.EXACT_INPUT, 5n, 9n, DEX),
      typed: amount(PLS, 5n),
      exactIn: true,
      ok: false,
    },
    { name: 'exact output compares the output side', t: trade(TradeType.EXACT_OUTPUT, 4n, 9n), typed: amount(DEX, 9n), exactIn: false, ok: true },
    { name: 'exact output, input side equal is not enough', t: trade(TradeType.EXACT_OUTPUT, 9n, 8n), typed: amount(DEX, 9n), exactIn: false, ok: false },
    { name: 'no trade', t: undefined, typed: amount(PLS, 5n), exactIn: true, ok: false },
    { name: 'nothing typed', t: trade(TradeType.EXACT_INPUT, 5n, 9n), typed: undefined, exactIn: true, ok: false },
  ])('$name', ({ t, typed, exactIn, ok }) => {
    expect(quotesAmount(t, typed, exactIn)).toBe(ok)
  })

  const quote = (raw: bigint, impact?: Percent) => ({
    inputAmount: amount(PLS, raw),
    outputAmount: amount(DEX, 7n),
    route: [PLS, DEX] as [typeof PLS, typeof DEX],
    executionPrice: new Price(PLS, DEX, raw, 7n),
    priceImpact: impact,
  })

  test('the V1 quote becomes an exact-input V1 trade for its own amount only', () => {
    const impact = new Percent(1n, 100n)
    expect(v1TradeFor(quote(5n, impact), amount(PLS, 5n))).toMatchObject({ isV1: true, tradeType: TradeType.EXACT_INPUT, priceImpact: impact })
    expect(v1TradeFor(quote(4n, impact), amount(PLS, 5n))).toBeUndefined()
    // without a known impact the severity cannot be judged: not offered
    expect(v1TradeFor(quote(5n), amount(PLS, 5n))).toBeUndefined()
    expect(v1TradeFor(null, amount(PLS, 5n))).toBeUndefined()
  })
})

describe('slippage bound row', () => {
  test.each([
    [TradeType.EXACT_INPUT, { [Field.OUTPUT]: amount(DEX, 123456789n * 10n ** 10n) }, { label: 'Minimum received', value: '1.234 DEX' }],
    [TradeType.EXACT_OUTPUT, { [Field.INPUT]: amount(PLS, 25n * 10n ** 17n) }, { label: 'Maximum sold', value: '2.5 PLS' }],
    [TradeType.EXACT_INPUT, {}, { label: 'Minimum received', value: '-' }],
  ])('%s', (tradeType, adjusted, expected) => {
    expect(slippageBoundText(tradeType, adjusted)).toEqual(expected)
  })
})
