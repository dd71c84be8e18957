import { getAddress, isAddress } from 'viem'
import { basisPointsToPercent, type Percent, type SmartTrade } from '../../exchange'
import { SwapCallbackState, type SwapCallbackStatus } from './callbackState'
import type { Address } from './types'

/**
 * Who receives the output: the account while the form has no recipient (null),
 * else the typed address, else the address a name resolved to (no resolver on
 * this chain, so usually none).
 */
export function resolveSwapRecipient(formRecipient: string | null, account: string | undefined, resolvedName?: string | null): Address | null {
  if (formRecipient === null) return account && isAddress(account, { strict: false }) ? getAddress(account) : null
  if (isAddress(formRecipient, { strict: false })) return getAddress(formRecipient)
  if (resolvedName && isAddress(resolvedName, { strict: false })) return getAddress(resolvedName)
  return null
}

/** The user's slippage as a fraction, and the deadline as decimal seconds: the block's time plus the user's time-to-live. */
export function smartSwapOptions(args: { slippageBps: number; blockTimestamp: bigint; ttlSeconds: number }): {
  slippageTolerance: Percent
  deadline: string
} {
  return {
    slippageTolerance: basisPointsToPercent(args.slippageBps),
    deadline: (args.blockTimestamp + BigInt(Math.trunc(args.ttlSeconds))).toString(),
  }
}

export function smartSwapCallbackState(args: {
  trade: SmartTrade | null | undefined
  account: string | null | undefined
  chainId: number | null | undefined
  hasWallet: boolean
  formRecipient: string | null
  recipientAddress: string | null
}): SwapCallbackStatus {
  if (!args.trade || !args.account || !args.chainId || !args.hasWallet) return { state: SwapCallbackState.INVALID, error: 'Missing dependencies' }
  if (args.formRecipient !== null && !args.recipientAddress) return { state: SwapCallbackState.INVALID, error: 'Invalid recipient' }
  return { state: SwapCallbackState.VALID }
}

/** The text a failed smart swap shows, from the readable form of its error. */
export function smartSwapFailure(readableError: string): Error {
  return new Error(`Swap failed: ${readableError}`)
}
