export const FAST_INTERVAL = 10_000
export const SLOW_INTERVAL = 60_000

/** Stands for the native currency wherever an address is required. */
export const NATIVE_CURRENCY_ADDRESS = '0xEeeeeEeeeEeEeeEeEeEeeEEEeeeeEeeeeeeeEEeE' as const
