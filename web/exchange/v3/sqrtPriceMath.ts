import { MaxUint160, MaxUint256 } from '../constants'
import { invariant } from '../errors'
import { FullMath } from './fullMath'

function divRoundingUp(a: bigint, b: bigint): bigint {
  const q = a / b
  return q * b === a ? q : q + 1n
}

/** Token amounts between square-root prices and the price after an amount, with the pool contracts' rounding. */
export abstract class SqrtPriceMath {
  /** Token0 between two prices: L·2^96·(B − A) / B / A. */
  public static getAmount0Delta(sqrtRatioAX96: bigint, sqrtRatioBX96: bigint, liquidity: bigint, roundUp: boolean): bigint {
    if (sqrtRatioAX96 > sqrtRatioBX96) [sqrtRatioAX96, sqrtRatioBX96] = [sqrtRatioBX96, sqrtRatioAX96]
    invariant(sqrtRatioAX96 > 0n, 'SQRT_RATIO')
    const numerator1 = liquidity << 96n
    const numerator2 = sqrtRatioBX96 - sqrtRatioAX96
    return roundUp
      ? divRoundingUp(FullMath.mulDivRoundingUp(numerator1, numerator2, sqrtRatioBX96), sqrtRatioAX96)
      : FullMath.mulDiv(numerator1, numerator2, sqrtRatioBX96) / sqrtRatioAX96
  }

  /** Token1 between two prices: L·(B − A) / 2^96. */
  public static getAmount1Delta(sqrtRatioAX96: bigint, sqrtRatioBX96: bigint, liquidity: bigint, roundUp: boolean): bigint {
    if (sqrtRatioAX96 > sqrtRatioBX96) [sqrtRatioAX96, sqrtRatioBX96] = [sqrtRatioBX96, sqrtRatioAX96]
    // dividing by 2^96 is a shift; this runs in every swap step
    const product = liquidity * (sqrtRatioBX96 - sqrtRatioAX96)
    const result = product >> 96n
    if (roundUp && result << 96n !== product) return result + 1n
    return result
  }

  public static getNextSqrtPriceFromInput(sqrtPX96: bigint, liquidity: bigint, amountIn: bigint, zeroForOne: boolean): bigint {
    invariant(sqrtPX96 > 0n, 'SQRT_PRICE')
    invariant(liquidity > 0n, 'LIQUIDITY')
    return zeroForOne
      ? SqrtPriceMath.getNextSqrtPriceFromAmount0RoundingUp(sqrtPX96, liquidity, amountIn, true)
      : SqrtPriceMath.getNextSqrtPriceFromAmount1RoundingDown(sqrtPX96, liquidity, amountIn, true)
  }

  public static getNextSqrtPriceFromOutput(sqrtPX96: bigint, liquidity: bigint, amountOut: bigint, zeroForOne: boolean): bigint {
    invariant(sqrtPX96 > 0n, 'SQRT_PRICE')
    invariant(liquidity > 0n, 'LIQUIDITY')
    return zeroForOne
      ? SqrtPriceMath.getNextSqrtPriceFromAmount1RoundingDown(sqrtPX96, liquidity, amountOut, false)
      : SqrtPriceMath.getNextSqrtPriceFromAmount0RoundingUp(sqrtPX96, liquidity, amountOut, false)
  }

  private static getNextSqrtPriceFromAmount0RoundingUp(sqrtPX96: bigint, liquidity: bigint, amount: bigint, add: boolean): bigint {
    if (amount === 0n) return sqrtPX96
    const numerator1 = liquidity << 96n
    const product = amount * sqrtPX96
    if (add) {
      // the contracts take the precise form only when neither the product nor the sum leaves 256 bits
      if (product <= MaxUint256) {
        const denominator = numerator1 + product
        if (denominator <= MaxUint256) return FullMath.mulDivRoundingUp(numerator1, sqrtPX96, denominator)
      }
      const sum = numerator1 / sqrtPX96 + amount
      invariant(sum <= MaxUint256, 'ADD_OVERFLOW')
      return divRoundingUp(numerator1, sum)
    }
    invariant(product <= MaxUint256 && numerator1 > product, 'PRICE_UNDERFLOW')
    const next = FullMath.mulDivRoundingUp(numerator1, sqrtPX96, numerator1 - product)
    invariant(next <= MaxUint160, 'UINT160')
    return next
  }

  private static getNextSqrtPriceFromAmount1RoundingDown(sqrtPX96: bigint, liquidity: bigint, amount: bigint, add: boolean): bigint {
    if (add) {
      const next = sqrtPX96 + (amount << 96n) / liquidity
      invariant(next <= MaxUint160, 'UINT160')
      return next
    }
    const quotient = divRoundingUp(amount << 96n, liquidity)
    invariant(sqrtPX96 > quotient, 'SQRT_PRICE')
    return sqrtPX96 - quotient
  }
}
