import { BigintIsh } from '../constants'

/** Even-length 0x hexadecimal text of a non-negative integer. */
export function toHex(value: BigintIsh): `0x${string}` {
  const hex = BigInt(value).toString(16)
  return `0x${hex.length % 2 === 0 ? hex : `0${hex}`}`
}
