import { describe, expect, test } from 'vitest'
import { CurrencyAmount, Pair, TradeType, type SmartTrade } from '../../exchange'
import { DEX, PLS, USDC, WPLS } from '../testing/currencies'
import { priceFromStablecoinTrade } from './stablecoinPrice'
import { usdPriceFromPairs } from './usdPriceFromPairs'
import { priceFromDollars } from './useUSDCurrencyAmount'

const E18 = 10n ** 18n
const E6 = 10n ** 6n
const pair = (a: CurrencyAmount<typeof DEX>, b: CurrencyAmount<typeof DEX>) => new Pair(a, b)
const amt = (token: typeof DEX, raw: bigint) => CurrencyAmount.fromRawAmount(token, raw)

// 1 WPLS = 0.5 USDC; 1 DEX = 4 WPLS (= 2 USDC through the native pair); 1 DEX = 3 USDC directly
const nativeUsdc = pair(amt(WPLS, 1000n * E18), amt(USDC, 500n * E6))
const dexNative = (wpls: bigint) => pair(amt(DEX, (wpls * E18) / 4n), amt(WPLS, wpls * E18))
const dexUsdc = (usdc: bigint) => pair(amt(DEX, (usdc * E18) / 3n), amt(USDC, usdc * E6))
const empty = pair(amt(DEX, 0n), amt(USDC, 0n))

describe('dollar price from the three classic pairs', () => {
  test.each([
    { what: 'USDC itself is 1', currency: USDC, pairs: [null, null, null], oneUnit: E6 },
    { what: 'the native currency through the native/USDC pair', currency: PLS, pairs: [null, null, nativeUsdc], oneUnit: 500_000n },
    { what: 'the wrapped native through the native/USDC pair', currency: WPLS, pairs: [null, null, nativeUsdc], oneUnit: 500_000n },
    { what: 'the native currency without that pair', currency: PLS, pairs: [null, null, null], oneUnit: undefined },
    // direct pair: 3,000 USDC; native side: 1,000 WPLS worth 500 USDC → direct wins
    {
      what: 'a direct pair holding more USDC than the native side is worth',
      currency: DEX,
      pairs: [dexNative(1000n), dexUsdc(3000n), nativeUsdc],
      oneUnit: 3n * E6,
    },
    // direct pair: 100 USDC; native side: 1,000 WPLS worth 500 USDC → through native
    { what: 'a thinner direct pair gives way to the native route', currency: DEX, pairs: [dexNative(1000n), dexUsdc(100n), nativeUsdc], oneUnit: 2n * E6 },
    { what: 'only a direct pair', currency: DEX, pairs: [null, dexUsdc(100n), null], oneUnit: 3n * E6 },
    { what: 'a direct pair without reserves does not count', currency: DEX, pairs: [null, empty, null], oneUnit: undefined },
    { what: 'the native route needs both pairs', currency: DEX, pairs: [dexNative(1000n), null, null], oneUnit: undefined },
  ])('$what', ({ currency, pairs, oneUnit }) => {
    const price = usdPriceFromPairs(currency, USDC, WPLS, pairs as [Pair | null, Pair | null, Pair | null])
    expect(price?.quote(CurrencyAmount.fromRawAmount(currency, 10n ** BigInt(currency.decimals))).quotient).toBe(oneUnit)
    if (price) expect(price.baseCurrency.equals(currency)).toBe(true)
  })
})

describe('dollar price from the stable-coin trade', () => {
  const trade = (input: CurrencyAmount<typeof DEX> | CurrencyAmount<typeof PLS>, output: CurrencyAmount<typeof USDC>): SmartTrade =>
    ({ tradeType: TradeType.EXACT_OUTPUT, routes: [], gasEstimate: 0n, gasEstimateInUSD: output, inputAmount: input, outputAmount: output }) as SmartTrade

  test('the price is input per 5 USDC, with the currency as base', () => {
    const price = priceFromStablecoinTrade(PLS, USDC, trade(CurrencyAmount.fromRawAmount(PLS, 20n * E18), amt(USDC, 5n * E6)))
    expect(price?.quote(CurrencyAmount.fromRawAmount(PLS, 4n * E18)).quotient).toBe(1n * E6)
  })

  test.each([
    { what: 'no trade', t: undefined },
    { what: 'a trade of another currency', t: trade(amt(DEX, E18), amt(USDC, 5n * E6)) },
    { what: 'a trade with nothing in', t: trade(CurrencyAmount.fromRawAmount(PLS, 0n), amt(USDC, 5n * E6)) },
  ])('$what gives no price', ({ t }) => {
    expect(priceFromStablecoinTrade(PLS, USDC, t)).toBeUndefined()
  })

  test('a trade whose impact cannot be told is hidden when asked', () => {
    // no routes: the impact is unknown, which warns at the highest severity
    const t = trade(CurrencyAmount.fromRawAmount(PLS, 20n * E18), amt(USDC, 5n * E6))
    expect(priceFromStablecoinTrade(PLS, USDC, t, true)).toBeUndefined()
    expect(priceFromStablecoinTrade(PLS, USDC, t, false)).toBeDefined()
  })
})

describe('dollar price from the statistics service', () => {
  test.each([
    { dollars: 0.00005123, raw: 51n }, // 1 PLS → 0.000051 USDC (rounded down in raw units)
    { dollars: 2.5, raw: 2_500_000n },
    { dollars: 0, raw: undefined },
    { dollars: Number.NaN, raw: undefined },
    { dollars: -1, raw: undefined },
  ])('$dollars per unit', ({ dollars, raw }) => {
    expect(priceFromDollars(PLS, USDC, dollars)?.quote(CurrencyAmount.fromRawAmount(PLS, E18)).quotient).toBe(raw)
  })
})
