import { MaxUint256 } from '../constants'
import { invariant } from '../errors'

const POWERS_OF_2 = [128, 64, 32, 16, 8, 4, 2, 1].map((power) => [power, 1n << BigInt(power)] as const)

/** Index of the highest set bit of a positive 256-bit value. */
export function mostSignificantBit(x: bigint): number {
  invariant(x > 0n, 'ZERO')
  invariant(x <= MaxUint256, 'MAX')
  let msb = 0
  for (const [power, min] of POWERS_OF_2) {
    if (x >= min) {
      x >>= BigInt(power)
      msb += power
    }
  }
  return msb
}
