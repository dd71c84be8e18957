import { MaxUint256 } from '../constants'
import { invariant } from '../errors'
import { MAX_SQRT_RATIO, MAX_TICK, MIN_SQRT_RATIO, MIN_TICK, Q32 } from './internalConstants'
import { mostSignificantBit } from './mostSignificantBit'

// sqrt(1.0001)^(-2^i) in Q128.128 for i = 1..19; bit 0 seeds the product below.
const FACTORS: readonly bigint[] = [
  0xfff97272373d413259a46990580e213an,
  0xfff2e50f5f656932ef12357cf3c7fdccn,
  0xffe5caca7e10e4e61c3624eaa0941cd0n,
  0xffcb9843d60f6159c9db58835c926644n,
  0xff973b41fa98c081472e6896dfb254c0n,
  0xff2ea16466c96a3843ec78b326b52861n,
  0xfe5dee046a99a2a811c461f1969c3053n,
  0xfcbe86c7900a88aedcffc83b479aa3a4n,
  0xf987a7253ac413176f2b074cf7815e54n,
  0xf3392b0822b70005940c7a398e4b70f3n,
  0xe7159475a2c29b7443b29c7fa6e889d9n,
  0xd097f3bdfd2022b8845ad8f792aa5825n,
  0xa9f746462d870fdf8a65dc1f90e061e5n,
  0x70d869a156d2a1b890bb3df62baf32f7n,
  0x31be135f97d08fd981231505542fcfa6n,
  0x9aa508b5b7a84e1c677de54f3e99bc9n,
  0x5d6af8dedb81196699c329225ee604n,
  0x2216e584f5fa1ea926041bedfe98n,
  0x48a170391f7dc42444e8fa2n,
]
const BIT0_FACTOR = 0xfffcb933bd6fad37aa2d162d1a594001n
const ONE_Q128 = 1n << 128n

// log base sqrt(1.0001) of 2 in Q64.64 … and the error bounds of the 14-bit log approximation
const LOG_SQRT10001_FACTOR = 255738958999603826347141n
const TICK_LOW_OFFSET = 3402992956809132418596140100660247210n
const TICK_HIGH_OFFSET = 291339464771989622907027621153398088495n

/** Conversions between ticks and Q64.96 square-root prices, bit-exact with the pool contracts. */
export abstract class TickMath {
  public static readonly MIN_TICK = MIN_TICK
  public static readonly MAX_TICK = MAX_TICK
  public static readonly MIN_SQRT_RATIO = MIN_SQRT_RATIO
  public static readonly MAX_SQRT_RATIO = MAX_SQRT_RATIO

  /** sqrt(1.0001^tick) · 2^96, rounded up. */
  public static getSqrtRatioAtTick(tick: number): bigint {
    invariant(Number.isInteger(tick) && tick >= MIN_TICK && tick <= MAX_TICK, 'TICK')
    const absTick = tick < 0 ? -tick : tick
    let ratio = (absTick & 1) !== 0 ? BIT0_FACTOR : ONE_Q128
    for (let i = 0, bit = 2; bit <= absTick; i++, bit <<= 1) {
      if ((absTick & bit) !== 0) ratio = (ratio * FACTORS[i]) >> 128n
    }
    if (tick > 0) ratio = MaxUint256 / ratio
    return ratio % Q32 > 0n ? ratio / Q32 + 1n : ratio / Q32
  }

  /** The greatest tick whose square-root price is at most the given one. */
  public static getTickAtSqrtRatio(sqrtRatioX96: bigint): number {
    invariant(sqrtRatioX96 >= MIN_SQRT_RATIO && sqrtRatioX96 < MAX_SQRT_RATIO, 'SQRT_RATIO')
    const sqrtRatioX128 = sqrtRatioX96 << 32n
    const msb = mostSignificantBit(sqrtRatioX128)
    let r = msb >= 128 ? sqrtRatioX128 >> BigInt(msb - 127) : sqrtRatioX128 << BigInt(127 - msb)
    let log2 = BigInt(msb - 128) << 64n
    for (let i = 0; i < 14; i++) {
      r = (r * r) >> 127n
      const f = r >> 128n
      log2 |= f << BigInt(63 - i)
      r >>= f
    }
    const logSqrt10001 = log2 * LOG_SQRT10001_FACTOR
    const tickLow = Number((logSqrt10001 - TICK_LOW_OFFSET) >> 128n)
    const tickHigh = Number((logSqrt10001 + TICK_HIGH_OFFSET) >> 128n)
    if (tickLow === tickHigh) return tickLow
    return TickMath.getSqrtRatioAtTick(tickHigh) <= sqrtRatioX96 ? tickHigh : tickLow
  }
}

// Route finding quotes each pool many times over the same few ticks, so swap
// steps and positions look their tick prices up here first. Bounded: it
// starts afresh when full.
const SQRT_RATIO_CACHE_LIMIT = 8192
const sqrtRatioCache = new Map<number, bigint>()

/** getSqrtRatioAtTick through a bounded cache. */
export function cachedSqrtRatioAtTick(tick: number): bigint {
  let ratio = sqrtRatioCache.get(tick)
  if (ratio === undefined) {
    ratio = TickMath.getSqrtRatioAtTick(tick)
    if (sqrtRatioCache.size >= SQRT_RATIO_CACHE_LIMIT) sqrtRatioCache.clear()
    sqrtRatioCache.set(tick, ratio)
  }
  return ratio
}
