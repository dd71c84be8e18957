import type { V1DirectTrade } from '../../exchange'
import { SwapCallbackState, type SwapCallbackStatus } from './callbackState'

// The call itself is built in v1SwapCall.ts, loaded only when a V1 swap can be sent.
export { buildV1SwapCall, type V1SwapCall } from './v1SwapCall'

export function v1SwapCallbackState(args: {
  quote: V1DirectTrade | null | undefined
  account: string | null | undefined
  chainId: number | null | undefined
  hasWallet: boolean
  hasReadClient: boolean
  v1Router: string | null | undefined
  formRecipient: string | null
  deadline: bigint | null | undefined
}): SwapCallbackStatus {
  if (!args.quote || !args.account || !args.chainId || !args.hasWallet || !args.hasReadClient || !args.v1Router) {
    return { state: SwapCallbackState.INVALID, error: 'Missing dependencies for V1 swap' }
  }
  const recipient = args.formRecipient === null ? args.account : args.formRecipient
  if (!recipient) {
    return args.formRecipient !== null ? { state: SwapCallbackState.INVALID, error: 'Invalid recipient' } : { state: SwapCallbackState.LOADING }
  }
  if (!args.deadline) return { state: SwapCallbackState.INVALID, error: 'Missing deadline' }
  return { state: SwapCallbackState.VALID }
}

/** A V1 router failure in words a user can act on; unknown failures keep their own text. */
export function rewordV1SwapError(error: unknown, slippageBps: number): string {
  const text = error instanceof Error ? error.message : String(error)
  if (text.includes('INSUFFICIENT_A_AMOUNT') || text.includes('INSUFFICIENT_OUTPUT_AMOUNT')) {
    return `Insufficient output received. Price moved unfavorably. Try: 1) Increasing slippage tolerance (currently set to ~${slippageBps / 100}%) 2) Breaking into smaller trades 3) Waiting for better liquidity`
  }
  if (text.includes('INSUFFICIENT_B_AMOUNT')) return 'Insufficient input amount for this swap. The V1 pool may not have enough liquidity. Try a smaller amount.'
  if (text.includes('EXCESSIVE_INPUT_AMOUNT')) return 'Input amount is too large for this swap. The V1 pool has insufficient liquidity. '
  // the router's own deadline reason is upper case ("…Router: EXPIRED"); a lower-case-only match would miss it
  if (/expired/i.test(text)) return 'Transaction expired. The deadline has passed. Please try again.'
  return text
}
