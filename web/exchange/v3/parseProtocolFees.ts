import { Percent } from '../fractions/percent'

const MAX_UINT32 = 2 ** 32 - 1

/**
 * Splits a pool's packed protocol fee (token0 share in the low 16 bits,
 * token1 share above) into two percentages of ten thousandths.
 */
export function parseProtocolFees(feeProtocol: number | bigint | string): [Percent, Percent] {
  const packed = Number(feeProtocol)
  // the packed value is a uint32; anything else is not a fee setting
  if (!Number.isInteger(packed) || packed < 0 || packed > MAX_UINT32) throw new Error(`Invalid fee protocol ${feeProtocol}`)
  return [new Percent(packed % 65536, 10000), new Percent(Math.floor(packed / 65536), 10000)]
}
