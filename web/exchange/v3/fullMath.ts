import { MaxUint256 } from '../constants'
import { invariant } from '../errors'

/** Multiply-then-divide on 512-bit intermediates, as the pool contracts do; a result beyond 256 bits reverts there and throws here. */
export abstract class FullMath {
  public static mulDiv(a: bigint, b: bigint, denominator: bigint): bigint {
    invariant(denominator > 0n, 'DENOMINATOR')
    const result = (a * b) / denominator
    invariant(result <= MaxUint256, 'OVERFLOW')
    return result
  }

  public static mulDivRoundingUp(a: bigint, b: bigint, denominator: bigint): bigint {
    invariant(denominator > 0n, 'DENOMINATOR')
    const product = a * b
    let result = product / denominator
    // a multiplication is cheaper than a second division for the remainder test
    if (result * denominator !== product) result++
    invariant(result <= MaxUint256, 'OVERFLOW')
    return result
  }
}
