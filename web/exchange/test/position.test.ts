import { describe, expect, it } from 'vitest'
import { MaxUint256 } from '../constants'
import { Percent } from '../fractions/percent'
import { Price } from '../fractions/price'
import { encodeSqrtRatioX96 } from '../v3/encodeSqrtRatioX96'
import { FeeAmount, MAX_TICK, MIN_TICK } from '../v3/internalConstants'
import { maxLiquidityForAmounts } from '../v3/maxLiquidityForAmounts'
import { nearestUsableTick } from '../v3/nearestUsableTick'
import { parseProtocolFees } from '../v3/parseProtocolFees'
import { Pool } from '../v3/pool'
import { Position } from '../v3/position'
import { priceToClosestTick, tickToPrice } from '../v3/priceTickConversions'
import { encodeRouteToPath } from '../v3/encodeRouteToPath'
import { toHex } from '../v3/toHex'
import { SqrtPriceMath } from '../v3/sqrtPriceMath'
import { TickMath } from '../v3/tickMath'
import { E18, token0, token1, token2 } from './fixtures'

const pool = new Pool(token0, token1, FeeAmount.MEDIUM, encodeSqrtRatioX96(1n, 1n), 0n, 0)

describe('Position', () => {
  it.each([
    ['equal ticks', -100, -100],
    ['lower above upper', 100, -100],
    ['a lower tick off the spacing', -10, 100],
    ['an upper tick off the spacing', -100, 60],
    ['a lower tick below the minimum', -887300, 100],
    ['an upper tick above the maximum', -100, 887300],
  ])('refuses %s', (_name, tickLower, tickUpper) => {
    expect(() => new Position({ pool, liquidity: 1n, tickLower, tickUpper })).toThrow('Invariant failed')
  })

  it.each([
    ['below the range: all token0', 100, 200, true, false],
    ['inside the range: both', -100, 100, true, true],
    ['above the range: all token1', -200, -100, false, true],
  ])('%s', (_name, tickLower, tickUpper, has0, has1) => {
    const position = new Position({ pool, liquidity: E18, tickLower, tickUpper })
    expect(position.amount0.quotient > 0n).toBe(has0)
    expect(position.amount1.quotient > 0n).toBe(has1)
    // deposits round up, withdrawals down
    const mint = position.mintAmounts
    expect(mint.amount0 - position.amount0.quotient).toBeLessThanOrEqual(1n)
    expect(mint.amount0).toBeGreaterThanOrEqual(position.amount0.quotient)
    expect(mint.amount1).toBeGreaterThanOrEqual(position.amount1.quotient)
    if (has0)
      expect(position.amount0.quotient).toBe(
        SqrtPriceMath.getAmount0Delta(
          tickLower > 0 ? TickMath.getSqrtRatioAtTick(tickLower) : pool.sqrtRatioX96,
          TickMath.getSqrtRatioAtTick(tickUpper),
          E18,
          false,
        ),
      )
  })

  it('fromAmounts finds liquidity whose mint takes no more than the amounts', () => {
    const amounts = { amount0: 10n * E18, amount1: 3n * E18 }
    for (const useFullPrecision of [false, true]) {
      const position = Position.fromAmounts({ pool, tickLower: -1000, tickUpper: 1000, ...amounts, useFullPrecision })
      expect(position.mintAmounts.amount0).toBeLessThanOrEqual(amounts.amount0)
      expect(position.mintAmounts.amount1).toBeLessThanOrEqual(amounts.amount1)
      // token1 is the binding side
      expect(amounts.amount1 - position.mintAmounts.amount1).toBeLessThan(10n)
    }
    const one = Position.fromAmount0({ pool, tickLower: 100, tickUpper: 200, amount0: E18, useFullPrecision: true })
    expect(one.mintAmounts.amount1).toBe(0n)
    expect(E18 - one.mintAmounts.amount0).toBeLessThan(3n)
    const other = Position.fromAmount1({ pool, tickLower: -200, tickUpper: -100, amount1: E18 })
    expect(E18 - other.mintAmounts.amount1).toBeLessThan(3n)
  })

  it('narrows mint and burn amounts for slippage, and refuses more than 100 %', () => {
    const position = new Position({ pool, liquidity: E18, tickLower: -1000, tickUpper: 1000 })
    const slippage = new Percent(5n, 1000n)
    const mint = position.mintAmountsWithSlippage(slippage)
    expect(mint.amount0).toBeLessThan(position.mintAmounts.amount0)
    expect(mint.amount1).toBeLessThan(position.mintAmounts.amount1)
    const burn = position.burnAmountsWithSlippage(slippage)
    expect(burn.amount0).toBeLessThan(position.amount0.quotient)
    expect(burn.amount1).toBeLessThan(position.amount1.quotient)
    expect(position.mintAmountsWithSlippage(new Percent(0n))).toEqual(position.mintAmounts)
    // 100 % clamps to the extreme prices instead of failing
    expect(position.burnAmountsWithSlippage(new Percent(1n)).amount1).toBe(0n)
    expect(() => position.mintAmountsWithSlippage(new Percent(2n))).toThrow('Invariant failed')
  })

  it('prices its bounds', () => {
    const position = new Position({ pool, liquidity: 1n, tickLower: -50, tickUpper: 50 })
    expect(position.token0PriceLower.toSignificant(4)).toBe('0.995')
    expect(position.token0PriceUpper.toSignificant(4)).toBe('1.005')
  })
})

describe('maxLiquidityForAmounts', () => {
  const a = TickMath.getSqrtRatioAtTick(-1000)
  const b = TickMath.getSqrtRatioAtTick(1000)
  it('uses token0 below, token1 above and the smaller of both inside the range', () => {
    const below = maxLiquidityForAmounts(TickMath.getSqrtRatioAtTick(-2000), a, b, E18, 0n, true)
    expect(below).toBe((E18 * a * b) / ((1n << 96n) * (b - a)))
    const above = maxLiquidityForAmounts(TickMath.getSqrtRatioAtTick(2000), a, b, 0n, E18, true)
    expect(above).toBe((E18 << 96n) / (b - a))
    expect(maxLiquidityForAmounts(1n << 96n, a, b, E18, 0n, true)).toBe(0n)
    expect(maxLiquidityForAmounts(1n << 96n, b, a, MaxUint256, E18, false)).toBe(maxLiquidityForAmounts(1n << 96n, a, b, MaxUint256, E18, false))
  })

  it('rounds the imprecise token0 form below the precise one', () => {
    const imprecise = maxLiquidityForAmounts(a - 1n, a, b, 123456789n * E18, 0n, false)
    const precise = maxLiquidityForAmounts(a - 1n, a, b, 123456789n * E18, 0n, true)
    expect(imprecise).toBeLessThanOrEqual(precise)
  })
})

describe('prices and ticks', () => {
  it.each([-887200, -50000, -1, 0, 1, 46054, 887200])('tickToPrice and priceToClosestTick round-trip tick %i both ways round', (tick) => {
    expect(priceToClosestTick(tickToPrice(token0, token1, tick))).toBe(tick)
    expect(priceToClosestTick(tickToPrice(token1, token0, tick))).toBe(tick)
  })

  it('picks the tick at or below a price between ticks', () => {
    expect(priceToClosestTick(new Price(token0, token1, 10000n, 10002n))).toBe(1)
    // the ratio of tick 1 rounds up, so exactly 1.0001 still lies below it
    expect(priceToClosestTick(new Price(token0, token1, 10000n, 10001n))).toBe(0)
    expect(priceToClosestTick(new Price(token0, token1, 100000n, 100005n))).toBe(0)
    // 1 token0 (18 decimals) = 2000 token2 (6 decimals)
    expect(tickToPrice(token0, token2, priceToClosestTick(new Price(token0, token2, E18, 2000n * 10n ** 6n))).toSignificant(4)).toBe('2000')
  })

  it.each([
    [-887272, 200, -887200],
    [887272, 200, 887200],
    [5, 10, 10],
    [-5, 10, 0],
    [-6, 10, -10],
    [60, 50, 50],
    [75, 50, 100],
    [0, 1, 0],
  ])('nearestUsableTick(%i, %i) = %i', (tick, spacing, expected) => {
    expect(nearestUsableTick(tick, spacing)).toBe(expected)
  })

  it.each([
    [1.5, 10],
    [0, 0],
    [MIN_TICK - 1, 1],
    [MAX_TICK + 1, 1],
  ])('nearestUsableTick(%d, %d) fails', (tick, spacing) => {
    expect(() => nearestUsableTick(tick, spacing)).toThrow('Invariant failed')
  })

  it('encodes square-root ratios', () => {
    expect(encodeSqrtRatioX96(1n, 1n)).toBe(1n << 96n)
    expect(encodeSqrtRatioX96(100n, 1n)).toBe(10n << 96n)
    expect(encodeSqrtRatioX96(1n, 100n)).toBe((1n << 96n) / 10n)
    expect(() => encodeSqrtRatioX96(1n, 0n)).toThrow('Invariant failed')
  })
})

describe('protocol fees, paths and hex', () => {
  it('splits the packed protocol fee', () => {
    const [fee0, fee1] = parseProtocolFees(3200 + (2500 << 16))
    expect([fee0.numerator, fee0.denominator, fee1.numerator]).toEqual([3200n, 10000n, 2500n])
    // the top bit of the uint32 must not turn the token1 share negative
    expect(parseProtocolFees(0xffff0000)[1].numerator).toBe(65535n)
    expect(parseProtocolFees('0')[0].numerator).toBe(0n)
    expect(() => parseProtocolFees('abc')).toThrow('Invalid fee protocol abc')
    expect(() => parseProtocolFees(-1)).toThrow('Invalid fee protocol -1')
  })

  it('packs token, fee, token … and reverses for exact output', () => {
    const p01 = { token0, token1, fee: 500 }
    const p12 = { token0: token1, token1: token2, fee: 2500 }
    const hex = (a: string) => a.slice(2).toLowerCase()
    const forward = encodeRouteToPath({ pools: [p01, p12], input: token0 }, false)
    expect(forward).toBe(`0x${hex(token0.address)}0001f4${hex(token1.address)}0009c4${hex(token2.address)}`)
    expect(encodeRouteToPath({ pools: [p01, p12], path: [token0, token1, token2] }, true)).toBe(
      `0x${hex(token2.address)}0009c4${hex(token1.address)}0001f4${hex(token0.address)}`,
    )
    expect(() => encodeRouteToPath({ pools: [p12], input: token0 }, false)).toThrow('Invariant failed')
    expect(() => encodeRouteToPath({ pools: [{ type: 0 } as never], input: token0 }, false)).toThrow('Invariant failed')
  })

  it('prints even-length hex', () => {
    expect([toHex(0n), toHex(15n), toHex(256n), toHex('4096')]).toEqual(['0x00', '0x0f', '0x0100', '0x1000'])
  })
})
