export const MaxUint256 = (1n << 256n) - 1n
export const MaxUint160 = (1n << 160n) - 1n
export const MaxUint128 = (1n << 128n) - 1n

export enum TradeType {
  EXACT_INPUT = 0,
  EXACT_OUTPUT = 1,
}

export enum Rounding {
  ROUND_DOWN = 0,
  ROUND_HALF_UP = 1,
  ROUND_UP = 2,
}

export type BigintIsh = bigint | number | string

/** Classic pair quoting keeps 9971 of every 10000 units (0.29 % fee). */
export const FEES_NUMERATOR = 9971n
export const FEES_DENOMINATOR = 10000n
export const MINIMUM_LIQUIDITY = 1000n
/** Protocol share of fee growth is 1/(factor + 1). */
export const FEE_ON_DIVISOR_FACTOR = 5n
export const BIPS_BASE = 10000n
/** Raw native units the maximum button keeps back for gas (0.001 of the native currency). */
export const MIN_NATIVE_RESERVE = 10n ** 15n

export const ZERO_ADDRESS = '0x0000000000000000000000000000000000000000'
