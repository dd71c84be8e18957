import type { Hex } from './types'

export const NO_ESTIMATE_ERROR = 'Unexpected error. Could not estimate gas for the swap.'

/** The value a gas estimate is asked with: none for an absent or zero value. */
export function valueForEstimate(value: Hex | undefined | null): bigint | undefined {
  if (!value || /^0x0*$/.test(value)) return undefined
  return BigInt(value)
}

export type CallEstimate<C> = { call: C; gasEstimate: bigint; error?: undefined } | { call: C; gasEstimate?: undefined; error: string }

/**
 * The call to send: the first with an estimate that is the last, or is
 * followed by one that also has an estimate. Without any, the last readable
 * error is thrown, or a fixed text when no estimate failed with one.
 */
export function pickEstimatedCall<C>(estimates: CallEstimate<C>[]): { call: C; gasEstimate: bigint } {
  const found = estimates.find((e, i) => e.gasEstimate !== undefined && (i === estimates.length - 1 || estimates[i + 1].gasEstimate !== undefined))
  if (found && found.gasEstimate !== undefined) return { call: found.call, gasEstimate: found.gasEstimate }
  const errors = estimates.filter((e) => e.error !== undefined)
  throw new Error(errors.length ? errors[errors.length - 1].error : NO_ESTIMATE_ERROR)
}
