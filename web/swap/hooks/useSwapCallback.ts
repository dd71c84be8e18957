import { useCallback, useEffect, useMemo } from 'react'
import { useAccount } from 'wagmi'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { Field, computeSlippageAdjustedAmounts, type SmartTrade } from '../../exchange'
import { getViemClients } from '../../frame/chains/clients'
import type { ChainId } from '../../frame/chains/chainId'
import { SMART_ROUTER_ADDRESSES } from '../../frame/chains/contracts'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useCurrentBlockTimestamp } from '../../frame/blocks/useBlock'
import { useUserSlippage, useUserTransactionTTL } from '../../frame/settings/useSettings'
import { calculateGasMargin } from '../../frame/transactions/gas'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { isUserRejected } from '../../frame/transactions/errors'
import {
  SwapCallbackState,
  logTxPath,
  pickEstimatedCall,
  resolveSwapRecipient,
  smartSwapCallbackState,
  smartSwapFailure,
  smartSwapOptions,
  valueForEstimate,
  type CallEstimate,
  type Hex,
} from '../execution'

// The router call encoding, the error texts and the transaction-list summary
// are fetched once a swap is possible, ahead of the confirmation, and stay out
// of the first load.
const loadSending = () =>
  Promise.all([import('../execution/swapCallParameters'), import('../../shared/liquidity/transactionErrorMessage'), import('../execution/swapSummary')])

/**
 * The smart-router swap. The state follows the trade on screen; the callback
 * is handed the trade the user confirmed, so the transaction always encodes
 * what was shown.
 */
export function useSwapCallback(trade: SmartTrade | undefined, formRecipient: string | null) {
  const { address: account } = useAccount()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const [slippageBps] = useUserSlippage()
  const [ttl] = useUserTransactionTTL()
  const blockTimestamp = useCurrentBlockTimestamp()
  const addTransaction = useTransactionAdder()
  const recipient = resolveSwapRecipient(formRecipient, account)
  const router = SMART_ROUTER_ADDRESSES[chainId as ChainId]

  const status = smartSwapCallbackState({
    trade,
    account,
    chainId: router ? chainId : undefined,
    hasWallet: Boolean(walletClient),
    formRecipient,
    recipientAddress: recipient,
  })

  const valid = status.state === SwapCallbackState.VALID
  useEffect(() => {
    if (valid) loadSending().catch((error) => console.error('Failed to load the swap encoding:', error))
  }, [valid])

  const callback = useCallback(
    async (confirmed: SmartTrade | undefined = trade): Promise<{ hash: Hex }> => {
      const trade = confirmed
      if (!trade || !account || !walletClient || !router || !recipient) throw new Error('Missing dependencies')
      const [{ swapCallParameters }, { transactionErrorToUserReadableMessage }, { smartSwapSummary }] = await loadSending()
      const options = smartSwapOptions({ slippageBps, blockTimestamp: BigInt(blockTimestamp || Math.floor(Date.now() / 1000)), ttlSeconds: ttl })
      const parameters = swapCallParameters(trade, {
        slippageTolerance: options.slippageTolerance,
        recipient,
        deadlineOrPreviousBlockhash: options.deadline,
      })
      const call = { to: router, data: parameters.calldata, value: BigInt(parameters.value) }
      const client = getViemClients(chainId as ChainId)
      let estimate: CallEstimate<typeof call>
      try {
        const gasEstimate = await client.estimateGas({ account, to: call.to, data: call.data, value: valueForEstimate(parameters.value) })
        estimate = { call, gasEstimate }
      } catch (error) {
        console.error('Gas estimate failed, trying eth_call to extract error', error)
        estimate = { call, error: transactionErrorToUserReadableMessage(error) }
      }
      const { gasEstimate } = pickEstimatedCall([estimate])
      try {
        const hash = await walletClient.sendTransaction({
          account,
          chain: walletClient.chain,
          to: call.to,
          data: call.data,
          value: call.value,
          gas: calculateGasMargin(gasEstimate),
        })
        const bounds = computeSlippageAdjustedAmounts(trade, slippageBps)
        const summary = smartSwapSummary({
          tradeType: trade.tradeType,
          inputAmount: trade.inputAmount,
          outputAmount: trade.outputAmount,
          maximumIn: bounds[Field.INPUT]!,
          minimumOut: bounds[Field.OUTPUT]!,
          recipient,
          account,
        })
        addTransaction({ hash }, { summary: summary.text, translatableSummary: { text: summary.translatableText, data: summary.data }, type: 'swap' })
        // fire and forget: the answer does not matter
        void fetch(logTxPath({ account, chainId, hash })).catch(() => undefined)
        return { hash }
      } catch (error) {
        if (isUserRejected(error)) throw error
        console.error('Swap failed', error)
        throw smartSwapFailure(transactionErrorToUserReadableMessage(error))
      }
    },
    [trade, account, walletClient, router, recipient, slippageBps, blockTimestamp, ttl, chainId, addTransaction],
  )

  return useMemo(
    () => ({ state: status.state, error: status.error, callback: status.state === SwapCallbackState.VALID ? callback : undefined }),
    [status.state, status.error, callback],
  )
}
