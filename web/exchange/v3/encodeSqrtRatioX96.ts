import { BigintIsh } from '../constants'
import { invariant } from '../errors'
import { sqrt } from '../utils/sqrt'

/** sqrt(amount1 / amount0) as a Q64.96 number, rounded down. */
export function encodeSqrtRatioX96(amount1: BigintIsh, amount0: BigintIsh): bigint {
  const denominator = BigInt(amount0)
  invariant(denominator !== 0n, 'AMOUNT0')
  return sqrt((BigInt(amount1) << 192n) / denominator)
}
