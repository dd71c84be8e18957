import { beforeEach, describe, expect, it, vi } from 'vitest'
import { TradeType } from '../constants'
import { Native } from '../currency/native'
import { Token } from '../currency/token'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Percent } from '../fractions/percent'
import { Price } from '../fractions/price'
import { formatAmount, formatExecutionPrice, parseNumberToFraction, tryParseAmount } from '../routes/format'
import { getOutputCurrency, getPoolAddress, getTokenPrice, involvesCurrency } from '../routes/poolRecords'
import { buildBaseRoute, getMidPrice, getQuoteCurrency } from '../routes/route'
import { getExecutionPrice, maximumAmountIn, minimumAmountOut } from '../routes/trade'
import { calculateSlippageAmount, computeSlippageAdjustedAmounts, computeTradePriceBreakdown, Field, warningSeverity } from '../routes/tradeSummary'
import { PoolRecord, PoolType, RouteType, SmartTrade, StablePool, V2Pool, V3Pool } from '../routes/types'
import { Pair } from '../classic/pair'
import { encodeSqrtRatioX96 } from '../v3/encodeSqrtRatioX96'
import { TickMath } from '../v3/tickMath'
import { CHAIN_ID, E18, amount, token0, token1, token2, useTestSettings } from './fixtures'

const v2 = (a: CurrencyAmount<any>, b: CurrencyAmount<any>): V2Pool => ({ type: PoolType.V2, reserve0: a, reserve1: b })
function v3(tokenA = token1, tokenB = token2, fee = 500): V3Pool {
  const sqrtRatioX96 = encodeSqrtRatioX96(1n, 1n)
  return {
    type: PoolType.V3,
    token0: tokenA,
    token1: tokenB,
    fee,
    liquidity: 10n ** 20n,
    sqrtRatioX96,
    tick: TickMath.getTickAtSqrtRatio(sqrtRatioX96),
    address: '0x00000000000000000000000000000000000000aa',
    token0ProtocolFee: new Percent(0n),
    token1ProtocolFee: new Percent(0n),
  }
}
const v2Pool = v2(amount(token0, 1000n * E18), amount(token1, 2000n * E18))

describe('routes', () => {
  beforeEach(useTestSettings)

  it.each([
    ['V2 then V3', [v2Pool, v3()], RouteType.MIXED],
    ['two V3', [v3(token0, token1), v3(token1, token2)], RouteType.V3],
    ['one V2', [v2Pool], RouteType.V2],
  ])('a route through %s is of its kind', (_name, pools, type) => {
    const route = buildBaseRoute(pools as PoolRecord[], token0, token2)
    expect(route.type).toBe(type)
    expect(route.path.length).toBe(pools.length + 1)
  })

  it('starts the path with the wrapped input and walks each pool', () => {
    const native = Native.onChain(CHAIN_ID)
    const wrapped = native.wrapped
    const route = buildBaseRoute([v2(amount(wrapped, E18), amount(token1, E18)), v3(token1, token2)], native, token2)
    expect(route.path).toEqual([wrapped, token1, token2])
    expect(getQuoteCurrency(route, native)).toBe(token2)
    expect(getQuoteCurrency(route, token2)).toBe(native)
    expect(() => buildBaseRoute([], token0, token1)).toThrow('Invalid route type when constructing base route')
    expect(() => getOutputCurrency({ type: 9 } as never, token0)).toThrow('Cannot get output currency by invalid pool')
  })

  it('matches pool currencies by wrapped token or lower-cased address', () => {
    expect(involvesCurrency(v2Pool, token0)).toBe(true)
    expect(involvesCurrency(v3(), token0)).toBe(false)
    const stable: StablePool = {
      type: PoolType.STABLE,
      address: '0x00000000000000000000000000000000000000bb',
      balances: [amount(token0, 1n), amount(token2, 1n)],
      amplifier: 100n,
      fee: new Percent(4n, 10000n),
    }
    expect(involvesCurrency(stable, token2)).toBe(true)
    expect(involvesCurrency({ ...stable, balances: [amount(token0, 1n)] }, token0)).toBe(false)
    expect(involvesCurrency({ type: 7 } as never, token0)).toBe(false)
  })

  it('multiplies pool prices along the route for the mid price', () => {
    const route = buildBaseRoute([v2Pool, v3(token1, token2)], token0, token2)
    const mid = getMidPrice(route)
    // 2 token1 per token0, then 1 raw token2 per raw token1
    expect(mid.baseCurrency).toBe(token0)
    expect(mid.quoteCurrency).toBe(token2)
    expect(mid.equalTo(2n)).toBe(true)
    expect(() => getMidPrice({ pools: [], path: [] })).toThrow('Get mid price failed')
    expect(getTokenPrice({ type: 9 } as never, token0, token1).numerator).toBe(0n)
  })

  it('derives a V2 record address from its tokens and takes V3 addresses as given per fee tier', () => {
    expect(getPoolAddress(v2Pool)).toBe(Pair.getAddress(token0, token1, true))
    expect(getPoolAddress(v3(token0, token1, 500))).toBe('0x00000000000000000000000000000000000000aa')
    expect(getPoolAddress({ ...v3(token0, token1, 2500), address: '0x00000000000000000000000000000000000000cc' })).toBe(
      '0x00000000000000000000000000000000000000cc',
    )
    expect(getPoolAddress({ type: 9 } as never)).toBe('')
  })
})

describe('slippage and execution price', () => {
  const trade = (tradeType: TradeType) => ({ tradeType, inputAmount: amount(token0, 1000n), outputAmount: amount(token1, 1000n) })
  const half = new Percent(50n, 10000n)

  it.each([
    [TradeType.EXACT_INPUT, 1000n, 995n],
    [TradeType.EXACT_OUTPUT, 1005n, 1000n],
  ])('trade type %i: max in %s, min out %s at 0.5 %%', (type, maxIn, minOut) => {
    expect(maximumAmountIn(trade(type), half).quotient).toBe(maxIn)
    expect(minimumAmountOut(trade(type), half).quotient).toBe(minOut)
  })

  it('refuses a negative slippage', () => {
    expect(() => minimumAmountOut(trade(TradeType.EXACT_INPUT), new Percent(-1n, 100n))).toThrow('Invariant failed')
  })

  it('applies the V1 rule to V1 quotes and keeps its fraction', () => {
    const v1 = {
      isV1: true as const,
      inputAmount: amount(token0, 1000n),
      outputAmount: amount(token1, 1000n),
      route: [token0, token1] as [any, any],
      executionPrice: new Price(token0, token1, 1n, 1n),
      priceImpact: new Percent(1n, 100n),
    }
    const out = computeSlippageAdjustedAmounts(v1, 50)
    expect(out[Field.OUTPUT]?.quotient).toBe(995n)
    expect(out[Field.INPUT]).toBe(v1.inputAmount)
    expect(computeSlippageAdjustedAmounts(v1, 33)[Field.OUTPUT]?.equalTo(new Percent(9967n * 1000n, 10000n))).toBe(true)
    expect(computeSlippageAdjustedAmounts(undefined, 50)).toEqual({ INPUT: undefined, OUTPUT: undefined })
  })

  it.each([
    [0, [1000n, 1000n]],
    [50, [995n, 1005n]],
    [10000, [0n, 2000n]],
  ])('calculateSlippageAmount at %i bps', (bps, expected) => {
    expect(calculateSlippageAmount(amount(token0, 1000n), bps)).toEqual(expected)
  })

  it.each([-1, 10001, 0.5])('calculateSlippageAmount refuses %d', (bps) => {
    expect(() => calculateSlippageAmount(amount(token0, 1000n), bps)).toThrow(`Unexpected slippage value: ${bps}`)
  })

  it('has no execution price while an amount is missing or zero', () => {
    expect(getExecutionPrice(undefined)).toBeUndefined()
    expect(getExecutionPrice({ inputAmount: amount(token0, 0n), outputAmount: amount(token1, 5n) })).toBeUndefined()
    expect(getExecutionPrice({ inputAmount: amount(token0, 2n), outputAmount: amount(token1, 5n) })?.equalTo(new Percent(5n, 2n))).toBe(true)
  })
})

describe('warningSeverity', () => {
  it.each([
    [undefined, 4],
    [null, 4],
    [new Percent(99n, 10000n), 0],
    [new Percent(100n, 10000n), 1],
    [new Percent(299n, 10000n), 1],
    [new Percent(300n, 10000n), 2],
    [new Percent(500n, 10000n), 3],
    [new Percent(1499n, 10000n), 3],
    [new Percent(1500n, 10000n), 4],
    [new Percent(-5n, 100n), 0],
  ])('%o → %i', (impact, level) => {
    expect(warningSeverity(impact as Percent | undefined)).toBe(level)
  })
})

describe('computeTradePriceBreakdown', () => {
  function smartTrade(outputRaw: bigint): SmartTrade {
    const pools = [v2Pool]
    const route = buildBaseRoute(pools, token0, token1)
    const inputAmount = amount(token0, 1000n)
    return {
      tradeType: TradeType.EXACT_INPUT,
      routes: [{ percent: 100, type: route.type, pools, path: route.path, inputAmount, outputAmount: amount(token1, outputRaw) }],
      gasEstimate: 0n,
      gasEstimateInUSD: amount(token2, 0n),
      inputAmount,
      outputAmount: amount(token1, outputRaw),
    }
  }

  it('splits the impact into the pool fee and the rest', () => {
    // mid output 2000; got 1990 → impact 0.5 %, fee 0.29 % → 0.21 % without fee
    const { priceImpactWithoutFee, lpFeeAmount } = computeTradePriceBreakdown(smartTrade(1990n))
    expect(priceImpactWithoutFee?.toFixed(2)).toBe('0.21')
    expect(lpFeeAmount?.quotient).toBe(2n)
    expect(lpFeeAmount?.currency).toBe(token0)
  })

  it('handles no trade, V1 quotes and routes without pools', () => {
    expect(computeTradePriceBreakdown(undefined)).toEqual({ priceImpactWithoutFee: undefined, lpFeeAmount: null })
    const impact = new Percent(3n, 100n)
    const v1 = {
      isV1: true as const,
      inputAmount: amount(token0, 1000n),
      outputAmount: amount(token1, 900n),
      route: [token0, token1] as [any, any],
      executionPrice: new Price(token0, token1, 1n, 1n),
      priceImpact: impact,
    }
    expect(computeTradePriceBreakdown(v1)).toEqual({ priceImpactWithoutFee: impact, lpFeeAmount: amount(token0, 10n) })
    const noPools = { ...smartTrade(1990n), routes: [{ ...smartTrade(1990n).routes[0], pools: [] }] }
    expect(computeTradePriceBreakdown(noPools)).toEqual({ priceImpactWithoutFee: null, lpFeeAmount: amount(token0, 10n) })
  })
})

describe('formatting and parsing', () => {
  it.each([
    ['1', 18, 10n ** 18n],
    ['0.0000000000000000005', 18, 1n],
    ['0.0000000000000000004', 18, undefined],
    ['1.999995', 5, 200000n],
    ['9.995', 2, 1000n],
    ['-1.5', 1, -15n],
    ['.5', 1, 5n],
    ['1.', 2, 100n],
    ['0', 18, undefined],
    ['0.0', 18, undefined],
    ['', 18, undefined],
    ['abc', 18, undefined],
    ['1e18', 18, undefined],
    ['1.2.3', 18, undefined],
    [' 1', 18, undefined],
  ])('tryParseAmount(%j) at %i decimals → %s', (text, decimals, raw) => {
    vi.spyOn(console, 'debug').mockImplementation(() => undefined)
    expect(tryParseAmount(text, new Token(CHAIN_ID, token0.address, decimals, 'D'))?.quotient).toBe(raw)
  })

  it('logs a debug line for a text it cannot parse', () => {
    const debug = vi.spyOn(console, 'debug').mockImplementation(() => undefined)
    expect(tryParseAmount('x1', token0)).toBeUndefined()
    expect(debug.mock.calls[0][0]).toBe('Failed to parse input amount: "x1"')
    expect(tryParseAmount('1', undefined)).toBeUndefined()
  })

  it('formats amounts and prices', () => {
    expect(formatAmount(undefined)).toBeUndefined()
    expect(formatAmount(amount(token2, 1_234_567n))).toBe('1.23457')
    expect(formatAmount(amount(token2, 12_345_678_900_000n), 6)).toBe('12345679')
    const price = new Price(token0, token2, E18, 2_000_000_000n)
    expect(formatExecutionPrice(price, amount(token0, 1n), amount(token2, 1n), false)).toBe('2000 t2 / t0')
    expect(formatExecutionPrice(price, amount(token0, 1n), amount(token2, 1n), true)).toBe('0.0005 t0 / t2')
    expect(formatExecutionPrice(undefined, amount(token0, 1n), amount(token2, 1n))).toBe('')
    expect(formatExecutionPrice(new Price(token0, token2, 1n, 0n), amount(token0, 1n), amount(token2, 1n), true)).toBe('')
  })

  it('turns numbers into fractions at a precision', () => {
    expect(parseNumberToFraction(1.2345678)?.toFixed(6)).toBe('1.234567')
    expect(parseNumberToFraction(Number.NaN)).toBeUndefined()
    expect(parseNumberToFraction(Number.POSITIVE_INFINITY)).toBeUndefined()
  })
})
