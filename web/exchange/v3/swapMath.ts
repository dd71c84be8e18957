import { FullMath } from './fullMath'
import { FEE_PIPS_BASE } from './internalConstants'
import { SqrtPriceMath } from './sqrtPriceMath'

export abstract class SwapMath {
  /**
   * One step of a swap toward a target price within constant liquidity.
   * A non-negative amountRemaining is exact input, a negative one exact output.
   * Returns [sqrtRatioNextX96, amountIn, amountOut, feeAmount].
   */
  public static computeSwapStep(
    sqrtRatioCurrentX96: bigint,
    sqrtRatioTargetX96: bigint,
    liquidity: bigint,
    amountRemaining: bigint,
    feePips: number,
  ): [bigint, bigint, bigint, bigint] {
    const fee = BigInt(feePips)
    const zeroForOne = sqrtRatioCurrentX96 >= sqrtRatioTargetX96
    const exactIn = amountRemaining >= 0n
    let sqrtRatioNextX96: bigint
    let amountIn = 0n
    let amountOut = 0n

    if (exactIn) {
      const amountRemainingLessFee = FullMath.mulDiv(amountRemaining, FEE_PIPS_BASE - fee, FEE_PIPS_BASE)
      amountIn = zeroForOne
        ? SqrtPriceMath.getAmount0Delta(sqrtRatioTargetX96, sqrtRatioCurrentX96, liquidity, true)
        : SqrtPriceMath.getAmount1Delta(sqrtRatioCurrentX96, sqrtRatioTargetX96, liquidity, true)
      sqrtRatioNextX96 =
        amountRemainingLessFee >= amountIn
          ? sqrtRatioTargetX96
          : SqrtPriceMath.getNextSqrtPriceFromInput(sqrtRatioCurrentX96, liquidity, amountRemainingLessFee, zeroForOne)
    } else {
      amountOut = zeroForOne
        ? SqrtPriceMath.getAmount1Delta(sqrtRatioTargetX96, sqrtRatioCurrentX96, liquidity, false)
        : SqrtPriceMath.getAmount0Delta(sqrtRatioCurrentX96, sqrtRatioTargetX96, liquidity, false)
      sqrtRatioNextX96 =
        -amountRemaining >= amountOut
          ? sqrtRatioTargetX96
          : SqrtPriceMath.getNextSqrtPriceFromOutput(sqrtRatioCurrentX96, liquidity, -amountRemaining, zeroForOne)
    }

    const reachedTarget = sqrtRatioTargetX96 === sqrtRatioNextX96
    if (zeroForOne) {
      if (!(reachedTarget && exactIn)) amountIn = SqrtPriceMath.getAmount0Delta(sqrtRatioNextX96, sqrtRatioCurrentX96, liquidity, true)
      if (!(reachedTarget && !exactIn)) amountOut = SqrtPriceMath.getAmount1Delta(sqrtRatioNextX96, sqrtRatioCurrentX96, liquidity, false)
    } else {
      if (!(reachedTarget && exactIn)) amountIn = SqrtPriceMath.getAmount1Delta(sqrtRatioCurrentX96, sqrtRatioNextX96, liquidity, true)
      if (!(reachedTarget && !exactIn)) amountOut = SqrtPriceMath.getAmount0Delta(sqrtRatioCurrentX96, sqrtRatioNextX96, liquidity, false)
    }

    if (!exactIn && amountOut > -amountRemaining) amountOut = -amountRemaining

    const feeAmount =
      exactIn && sqrtRatioNextX96 !== sqrtRatioTargetX96 ? amountRemaining - amountIn : FullMath.mulDivRoundingUp(amountIn, fee, FEE_PIPS_BASE - fee)
    return [sqrtRatioNextX96, amountIn, amountOut, feeAmount]
  }
}
