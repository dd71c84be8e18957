import { BigintIsh } from '../constants'
import { invariant } from '../errors'
import { Q96 } from './internalConstants'

function liquidityForAmount0Imprecise(sqrtA: bigint, sqrtB: bigint, amount0: bigint): bigint {
  // the position manager's own rounding: it divides A·B by 2^96 first
  const intermediate = (sqrtA * sqrtB) / Q96
  return (amount0 * intermediate) / (sqrtB - sqrtA)
}

function liquidityForAmount0Precise(sqrtA: bigint, sqrtB: bigint, amount0: bigint): bigint {
  return (amount0 * sqrtA * sqrtB) / (Q96 * (sqrtB - sqrtA))
}

function liquidityForAmount1(sqrtA: bigint, sqrtB: bigint, amount1: bigint): bigint {
  return (amount1 * Q96) / (sqrtB - sqrtA)
}

/**
 * The most liquidity the two amounts can back in the range [A, B] at the
 * current price. Without full precision it rounds as the position manager
 * does, so the result is the liquidity a mint of these amounts creates.
 */
export function maxLiquidityForAmounts(
  sqrtRatioCurrentX96: bigint,
  sqrtRatioAX96: bigint,
  sqrtRatioBX96: bigint,
  amount0: BigintIsh,
  amount1: BigintIsh,
  useFullPrecision: boolean,
): bigint {
  if (sqrtRatioAX96 > sqrtRatioBX96) [sqrtRatioAX96, sqrtRatioBX96] = [sqrtRatioBX96, sqrtRatioAX96]
  invariant(sqrtRatioAX96 < sqrtRatioBX96, 'RANGE')
  const fromAmount0 = useFullPrecision ? liquidityForAmount0Precise : liquidityForAmount0Imprecise
  const a0 = BigInt(amount0)
  const a1 = BigInt(amount1)
  if (sqrtRatioCurrentX96 <= sqrtRatioAX96) return fromAmount0(sqrtRatioAX96, sqrtRatioBX96, a0)
  if (sqrtRatioCurrentX96 < sqrtRatioBX96) {
    const liquidity0 = fromAmount0(sqrtRatioCurrentX96, sqrtRatioBX96, a0)
    const liquidity1 = liquidityForAmount1(sqrtRatioAX96, sqrtRatioCurrentX96, a1)
    return liquidity0 < liquidity1 ? liquidity0 : liquidity1
  }
  return liquidityForAmount1(sqrtRatioAX96, sqrtRatioBX96, a1)
}
