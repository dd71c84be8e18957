/** Fee tiers in parts per million. */
export enum FeeAmount {
  LOWEST = 100,
  LOW = 500,
  MEDIUM = 2500,
  HIGH = 10000,
}

export const TICK_SPACINGS: { [fee: number]: number } = {
  [FeeAmount.LOWEST]: 1,
  [FeeAmount.LOW]: 10,
  [FeeAmount.MEDIUM]: 50,
  [FeeAmount.HIGH]: 200,
}

export const Q32 = 1n << 32n
export const Q96 = 1n << 96n
export const Q192 = 1n << 192n

export const MIN_TICK = -887272
export const MAX_TICK = 887272
export const MIN_SQRT_RATIO = 4295128739n
export const MAX_SQRT_RATIO = 0xfffd8963efd1fc6a506488495d951d5263988d26n

export const FEE_PIPS_BASE = 1_000_000n
