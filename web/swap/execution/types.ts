import type { Percent } from '../../exchange'

export type Address = `0x${string}`
export type Hex = `0x${string}`

/** What the caller decides about a swap; the site has no fee and no permit, so neither exists here. */
export interface SwapOptions {
  slippageTolerance: Percent
  /** Absent: the router pays the transaction's sender. */
  recipient?: string | null
  /** A deadline in seconds (number, bigint or decimal text), or a 0x block hash the chain must still have. */
  deadlineOrPreviousBlockhash?: bigint | number | string | null
}

/** The recipient and bounds every route encoder needs. */
export interface EncodeContext {
  slippage: Percent
  /** Already resolved to a marker or a checksummed address. */
  recipient: Address
  /** One check of the total output at the end instead of one per route. */
  aggregatedSlippageCheck: boolean
}

export interface MethodParameters {
  calldata: Hex
  value: Hex
}
