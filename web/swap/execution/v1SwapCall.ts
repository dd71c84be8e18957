import { isAddress, zeroAddress } from 'viem'
import { BIPS_BASE, type Currency, type V1DirectTrade } from '../../exchange'
import type { Address } from './types'

// The native-input swap takes the token-input swaps' arguments less the input amount (sent as value).
const NATIVE_INPUT_ARGS = [
  { type: 'uint256', name: 'amountOutMin' },
  { type: 'address[]', name: 'path' },
  { type: 'address', name: 'to' },
  { type: 'uint256', name: 'deadline' },
] as const
const TOKEN_INPUT_ARGS = [{ type: 'uint256', name: 'amountIn' }, ...NATIVE_INPUT_ARGS] as const
const AMOUNTS = [{ type: 'uint256[]', name: 'amounts' }] as const

/** The V1 router's classic exact-input swaps; its fee-on-transfer and exact-output variants are never used. */
export const V1_ROUTER_ABI = [
  { type: 'function', name: 'swapExactTokensForTokens', stateMutability: 'nonpayable', inputs: TOKEN_INPUT_ARGS, outputs: AMOUNTS },
  { type: 'function', name: 'swapExactTokensForETH', stateMutability: 'nonpayable', inputs: TOKEN_INPUT_ARGS, outputs: AMOUNTS },
  { type: 'function', name: 'swapExactETHForTokens', stateMutability: 'payable', inputs: NATIVE_INPUT_ARGS, outputs: AMOUNTS },
] as const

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
