import Decimal from 'decimal.js-light'
import { describe, expect, it } from 'vitest'
import { MaxUint256 } from '../constants'
import { MAX_SQRT_RATIO, MAX_TICK, MIN_SQRT_RATIO, MIN_TICK, Q96 } from '../v3/internalConstants'
import { mostSignificantBit } from '../v3/mostSignificantBit'
import { TickMath } from '../v3/tickMath'

const Precise = Decimal.clone({ precision: 90 })

/** sqrt(1.0001)^tick · 2^96 computed independently in 90-digit decimals. */
function exactSqrtRatio(tick: number): Decimal {
  const base = new Precise('1.0001').sqrt()
  let result = new Precise(1)
  let power = base
  for (let n = Math.abs(tick); n > 0; n >>= 1) {
    if (n & 1) result = result.times(power)
    power = power.times(power)
  }
  if (tick < 0) result = new Precise(1).div(result)
  return result.times(new Precise(2).pow(96))
}

describe('TickMath', () => {
  it.each([
    [0, Q96],
    [MIN_TICK, MIN_SQRT_RATIO],
    [MAX_TICK, MAX_SQRT_RATIO],
  ])('tick %i has the published ratio', (tick, ratio) => {
    expect(TickMath.getSqrtRatioAtTick(tick)).toBe(ratio)
  })

  it('agrees with an independent high-precision computation for every bit of the tick', () => {
    const ticks = [1, -1, 50, -50, 12345, -12345, 500000, -500000, MAX_TICK, MIN_TICK]
    for (let bit = 1; bit <= 1 << 19; bit <<= 1) ticks.push(bit, -bit)
    for (const tick of ticks) {
      const exact = exactSqrtRatio(tick)
      const computed = new Precise(TickMath.getSqrtRatioAtTick(tick).toString())
      // the product is a Q128 number below one (sqrt ratio of −|tick| · 2^32); each of its ≤ 20
      // truncations loses one unit of it, and the final division rounds up by under one unit
      const q128 = exactSqrtRatio(-Math.abs(tick)).times(new Precise(2).pow(32))
      const tolerance = exact.times(new Precise(20).div(q128)).plus(1)
      expect(computed.minus(exact).abs().lte(tolerance), `tick ${tick}`).toBe(true)
    }
  })

  it.each([
    ['below the minimum', MIN_TICK - 1],
    ['above the maximum', MAX_TICK + 1],
    ['fractional', 1.5],
  ])('refuses a tick %s', (_name, tick) => {
    expect(() => TickMath.getSqrtRatioAtTick(tick)).toThrow('Invariant failed')
  })

  it.each([
    ['below the minimum', MIN_SQRT_RATIO - 1n],
    ['at the maximum', MAX_SQRT_RATIO],
  ])('refuses a ratio %s', (_name, ratio) => {
    expect(() => TickMath.getTickAtSqrtRatio(ratio)).toThrow('Invariant failed')
  })

  it('maps the extreme ratios to the extreme ticks', () => {
    expect(TickMath.getTickAtSqrtRatio(MIN_SQRT_RATIO)).toBe(MIN_TICK)
    expect(TickMath.getTickAtSqrtRatio(MIN_SQRT_RATIO + 1n)).toBe(MIN_TICK)
    expect(TickMath.getTickAtSqrtRatio(MAX_SQRT_RATIO - 1n)).toBe(MAX_TICK - 1)
    expect(TickMath.getTickAtSqrtRatio(Q96)).toBe(0)
    expect(TickMath.getTickAtSqrtRatio(Q96 - 1n)).toBe(-1)
  })

  it('round-trips every tick, and the ratio just below a tick belongs to the tick before', async () => {
    let mismatches = 0
    let previousRatio = 0n
    for (let tick = MIN_TICK; tick < MAX_TICK; tick++) {
      // the sweep takes tens of seconds on a busy machine: let the test runner's messages through now and then
      if ((tick & 0xffff) === 0) await new Promise((resolve) => setImmediate(resolve))
      const ratio = TickMath.getSqrtRatioAtTick(tick)
      if (TickMath.getTickAtSqrtRatio(ratio) !== tick || ratio <= previousRatio) mismatches++
      previousRatio = ratio
      if (tick % 97 === 0 && tick > MIN_TICK && TickMath.getTickAtSqrtRatio(ratio - 1n) !== tick - 1) mismatches++
    }
    expect(mismatches).toBe(0)
  })
})

describe('mostSignificantBit', () => {
  it.each([
    [1n, 0],
    [2n, 1],
    [255n, 7],
    [256n, 8],
    [1n << 128n, 128],
    [MaxUint256, 255],
  ])('of %s is %i', (x, msb) => {
    expect(mostSignificantBit(x)).toBe(msb)
  })

  it('refuses zero and values beyond 256 bits', () => {
    expect(() => mostSignificantBit(0n)).toThrow('Invariant failed')
    expect(() => mostSignificantBit(MaxUint256 + 1n)).toThrow('Invariant failed')
  })
})
