import { isAddress, zeroAddress } from 'viem'
import { BIPS_BASE, type Currency, type V1DirectTrade } from '../../exchange'
import { V1_ROUTER_ABI } from './abis'
import { SwapCallbackState, type SwapCallbackStatus } from './callbackState'
import type { Address } from './types'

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

export interface V1SwapCall {
  abi: typeof V1_ROUTER_ABI
  functionName: 'swapExactTokensForTokens' | 'swapExactTokensForETH' | 'swapExactETHForTokens'
  args: readonly unknown[]
  value?: bigint
  minimumOut: bigint
}

const addressOf = (currency: Currency, wrappedNative: Address): Address => (currency.isNative ? wrappedNative : currency.wrapped.address)

/**
 * The V1 router call for a direct quote, after every check that can fail
 * before the wallet is asked. The minimum output is rounded down.
 */
export function buildV1SwapCall(args: {
  quote: V1DirectTrade
  recipient: string | null | undefined
  deadline: bigint
  slippageBps: number
  nowSeconds: number
  wrappedNative: Address
}): V1SwapCall {
  const { quote, deadline, slippageBps, wrappedNative } = args
  const amountIn = quote.inputAmount.quotient
  const amountOut = quote.outputAmount.quotient
  if (amountIn <= 0n) throw new Error('Invalid input amount. Must be greater than zero.')
  if (amountOut <= 0n) throw new Error('Invalid output amount. The quote returned zero. This may indicate insufficient liquidity.')
  if (deadline <= BigInt(Math.floor(args.nowSeconds))) throw new Error('Transaction deadline has already passed. Please try again.')
  const recipient = args.recipient
  if (!recipient || !isAddress(recipient, { strict: false }) || BigInt(recipient) === BigInt(zeroAddress)) {
    throw new Error('Invalid recipient address. Please connect your wallet.')
  }
  const minimumOut = (amountOut * (BIPS_BASE - BigInt(slippageBps))) / BIPS_BASE
  if (minimumOut <= 0n) {
    throw new Error(
      `Slippage tolerance of ${slippageBps / 100}% is too high for this trade. The output amount would be zero. Please increase the trade size or reduce slippage tolerance.`,
    )
  }
  const input = quote.inputAmount.currency
  const output = quote.outputAmount.currency
  const to = recipient as Address
  if (input.isNative) {
    return {
      abi: V1_ROUTER_ABI,
      functionName: 'swapExactETHForTokens',
      args: [minimumOut, [wrappedNative, addressOf(output, wrappedNative)], to, deadline],
      value: amountIn,
      minimumOut,
    }
  }
  if (output.isNative) {
    return {
      abi: V1_ROUTER_ABI,
      functionName: 'swapExactTokensForETH',
      args: [amountIn, minimumOut, [addressOf(input, wrappedNative), wrappedNative], to, deadline],
      minimumOut,
    }
  }
  return {
    abi: V1_ROUTER_ABI,
    functionName: 'swapExactTokensForTokens',
    args: [amountIn, minimumOut, [addressOf(input, wrappedNative), addressOf(output, wrappedNative)], to, deadline],
    minimumOut,
  }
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
