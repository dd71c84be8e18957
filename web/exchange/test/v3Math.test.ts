import { describe, expect, it } from 'vitest'
import { MaxUint128, MaxUint160, MaxUint256 } from '../constants'
import { FullMath } from '../v3/fullMath'
import { Q96 } from '../v3/internalConstants'
import { LiquidityMath } from '../v3/liquidityMath'
import { SqrtPriceMath } from '../v3/sqrtPriceMath'
import { SwapMath } from '../v3/swapMath'
import { encodeSqrtRatioX96 } from '../v3/encodeSqrtRatioX96'
import { E18 } from './fixtures'

const P1 = encodeSqrtRatioX96(1n, 1n)
const P121_100 = encodeSqrtRatioX96(121n, 100n)

describe('FullMath and LiquidityMath', () => {
  it('rounds up only with a remainder and refuses results the contracts would revert on', () => {
    expect(FullMath.mulDivRoundingUp(10n, 10n, 5n)).toBe(20n)
    expect(FullMath.mulDivRoundingUp(10n, 10n, 3n)).toBe(34n)
    expect(FullMath.mulDiv(MaxUint256, MaxUint256, MaxUint256)).toBe(MaxUint256)
    expect(() => FullMath.mulDiv(MaxUint256, 2n, 1n)).toThrow('Invariant failed')
    expect(() => FullMath.mulDivRoundingUp(1n, 1n, 0n)).toThrow('Invariant failed')
  })

  it('adds signed deltas within 128 bits', () => {
    expect(LiquidityMath.addDelta(5n, -2n)).toBe(3n)
    expect(() => LiquidityMath.addDelta(1n, -2n)).toThrow('Invariant failed')
    expect(() => LiquidityMath.addDelta(MaxUint128, 1n)).toThrow('Invariant failed')
  })
})

describe('SqrtPriceMath', () => {
  it('amount deltas do not depend on the order of the two prices, and round up by at most one', () => {
    for (const [a, b, l] of [
      [P1, P121_100, E18],
      [encodeSqrtRatioX96(1n, 1_000_000n), encodeSqrtRatioX96(3n, 1n), 12345678901234567890n],
      [P1, P1 + 1n, 1n],
    ]) {
      for (const up of [false, true]) {
        expect(SqrtPriceMath.getAmount0Delta(a, b, l, up)).toBe(SqrtPriceMath.getAmount0Delta(b, a, l, up))
        expect(SqrtPriceMath.getAmount1Delta(a, b, l, up)).toBe(SqrtPriceMath.getAmount1Delta(b, a, l, up))
      }
      const down0 = SqrtPriceMath.getAmount0Delta(a, b, l, false)
      expect(SqrtPriceMath.getAmount0Delta(a, b, l, true) - down0).toBeLessThanOrEqual(1n)
      expect(SqrtPriceMath.getAmount0Delta(a, b, l, true) - down0).toBeGreaterThanOrEqual(0n)
    }
  })

  it('gives the textbook amounts between 1 and 1.21 (sqrt 1 → 1.1)', () => {
    // L·(1/1 − 1/1.1) = 0.0909… and L·(1.1 − 1) = 0.1
    expect(SqrtPriceMath.getAmount0Delta(P1, P121_100, E18, true)).toBe(90909090909090910n)
    expect(SqrtPriceMath.getAmount1Delta(P1, P121_100, E18, true)).toBe(100000000000000000n)
    expect(SqrtPriceMath.getAmount1Delta(P1, P121_100, E18, false)).toBe(99999999999999999n)
  })

  it('moves the price by an input and back by the same output', () => {
    const up = SqrtPriceMath.getNextSqrtPriceFromInput(P1, E18, E18 / 10n, false)
    expect(up).toBe(P1 + ((E18 / 10n) * Q96) / E18)
    const down = SqrtPriceMath.getNextSqrtPriceFromInput(P1, E18, E18 / 10n, true)
    expect(down).toBeLessThan(P1)
    // 0.1 of token0 into L = 1 at price 1: sqrt price 2^96 / 1.1 = 2^96 · 10 / 11, rounded up
    expect(down).toBe((Q96 * 10n + 10n) / 11n)
    expect(SqrtPriceMath.getNextSqrtPriceFromInput(P1, E18, 0n, true)).toBe(P1)
    // removing token1 rounds the price step up, so the price ends lower
    expect(SqrtPriceMath.getNextSqrtPriceFromOutput(P1, E18, E18 / 10n, true)).toBe(P1 - Q96 / 10n - 1n)
  })

  it.each([
    ['zero price', () => SqrtPriceMath.getNextSqrtPriceFromInput(0n, 1n, 1n, true)],
    ['zero liquidity', () => SqrtPriceMath.getNextSqrtPriceFromInput(P1, 0n, 1n, true)],
    ['an output of all token1', () => SqrtPriceMath.getNextSqrtPriceFromOutput(P1, 1n, 4n, true)],
    ['an output of all token0', () => SqrtPriceMath.getNextSqrtPriceFromOutput(P1, 1n, 1n, false)],
    ['a price beyond 160 bits', () => SqrtPriceMath.getNextSqrtPriceFromInput(MaxUint160, 1024n, 1024n, false)],
  ])('refuses %s', (_name, call) => {
    expect(call).toThrow('Invariant failed')
  })

  it('takes the overflow-safe path for huge token0 inputs', () => {
    const next = SqrtPriceMath.getNextSqrtPriceFromInput(P1, 1n, MaxUint256 / 2n, true)
    expect(next).toBe(1n)
  })
})

describe('SwapMath.computeSwapStep', () => {
  it.each([
    ['exact input, stops short', P1, P121_100, E18 * 2n, E18 / 100n, 600],
    ['exact input, reaches target', P1, P121_100, E18 * 2n, E18, 600],
    ['exact output, stops short', P1, P121_100, E18 * 2n, -(E18 / 100n), 600],
    ['exact output, reaches target', P1, P121_100, E18 * 2n, -E18, 600],
    ['zero for one, exact input', P121_100, P1, E18 * 2n, E18 / 100n, 3000],
    ['zero for one, exact output', P121_100, P1, E18 * 2n, -(E18 / 100n), 100],
    ['zero liquidity', P1, P121_100, 0n, E18, 500],
  ])('%s keeps the step consistent', (_name, current, target, liquidity, remaining, fee) => {
    const [next, amountIn, amountOut, feeAmount] = SwapMath.computeSwapStep(current, target, liquidity, remaining, fee)
    const zeroForOne = current >= target
    // never past the target
    expect(zeroForOne ? next >= target : next <= target).toBe(true)
    if (remaining >= 0n) {
      expect(amountIn + feeAmount).toBeLessThanOrEqual(remaining)
      if (next !== target) expect(amountIn + feeAmount).toBe(remaining)
    } else {
      expect(amountOut).toBeLessThanOrEqual(-remaining)
      if (next !== target) expect(amountOut).toBe(-remaining)
    }
    // the fee is at least the pool's share of the input
    if (amountIn > 0n) expect(feeAmount * 1_000_000n).toBeGreaterThanOrEqual(amountIn * BigInt(fee) - 1_000_000n)
  })

  it('charges the exact-input fee as the leftover when the target is not reached', () => {
    const remaining = E18 / 100n
    const [, amountIn, , feeAmount] = SwapMath.computeSwapStep(P1, P121_100, E18 * 2n, remaining, 600)
    expect(feeAmount).toBe(remaining - amountIn)
    expect(feeAmount).toBe(6000000000000n)
  })
})
