import { invariant } from '../errors'

/** Integer square root, rounded down. */
export function sqrt(value: bigint): bigint {
  invariant(value >= 0n, 'NEGATIVE')
  if (value < 4n) return value === 0n ? 0n : 1n
  if (value <= BigInt(Number.MAX_SAFE_INTEGER)) {
    // doubles are exact enough here; the fix-up makes the floor exact
    let root = BigInt(Math.floor(Math.sqrt(Number(value))))
    while (root * root > value) root--
    while ((root + 1n) * (root + 1n) <= value) root++
    return root
  }
  // Newton from a power of two above the root descends monotonically to floor(sqrt)
  let z = 1n << BigInt((value.toString(16).length * 4 + 1) >> 1)
  let x = (value / z + z) >> 1n
  while (x < z) {
    z = x
    x = (value / x + x) >> 1n
  }
  return z
}
