import { useCallback, useEffect, useMemo } from 'react'
import { useAccount } from 'wagmi'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import type { V1DirectTrade } from '../../exchange'
import { getViemClients } from '../../frame/chains/clients'
import type { ChainId } from '../../frame/chains/chainId'
import { V1_ROUTER_ADDRESS } from '../../frame/chains/contracts'
import { WNATIVE } from '../../frame/chains/tokens'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useTransactionDeadline, useUserSlippage } from '../../frame/settings/useSettings'
import { sendWithGasMargin } from '../../frame/transactions/useCallWithGasPrice'
import { isUserRejected } from '../../frame/transactions/errors'
import { SwapCallbackState, rewordV1SwapError, v1SwapCallbackState, type Address, type Hex } from '../execution'

// The V1 router call is built by code fetched once a V1 swap is possible, ahead of the confirmation.
const loadV1Call = () => import('../execution/v1SwapCall')

/** The V1 router swap of a direct quote; it is neither listed nor logged. */
export function useV1SwapCallback(quote: V1DirectTrade | undefined, formRecipient: string | null) {
  const { address: account } = useAccount()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const [slippageBps] = useUserSlippage()
  const deadline = useTransactionDeadline()
  const router = V1_ROUTER_ADDRESS[chainId as ChainId]
  const wrappedNative = WNATIVE[chainId as ChainId]?.address

  const status = v1SwapCallbackState({
    quote,
    account,
    chainId,
    hasWallet: Boolean(walletClient),
    hasReadClient: true,
    v1Router: router,
    formRecipient,
    deadline,
  })

  const valid = status.state === SwapCallbackState.VALID
  useEffect(() => {
    if (valid) loadV1Call().catch((error) => console.error('Failed to load the V1 swap call:', error))
  }, [valid])

  const callback = useCallback(
    async (confirmed: V1DirectTrade | undefined = quote): Promise<{ hash: Hex }> => {
      const quote = confirmed
      if (!quote || !router || !wrappedNative || !deadline) throw new Error('Missing dependencies for V1 swap')
      try {
        const { buildV1SwapCall } = await loadV1Call()
        const call = buildV1SwapCall({
          quote,
          recipient: formRecipient === null ? account : formRecipient,
          deadline,
          slippageBps,
          nowSeconds: Date.now() / 1000,
          wrappedNative: wrappedNative as Address,
        })
        const client = getViemClients(chainId as ChainId)
        // the estimate carries the native value the swap sends: without it a native-input swap reverts
        const gas = await client.estimateContractGas({
          address: router,
          abi: call.abi,
          functionName: call.functionName,
          args: call.args as never,
          account,
          value: call.value,
        } as never)
        return await sendWithGasMargin(client, walletClient, account, { address: router, abi: call.abi }, call.functionName, call.args, {
          gas,
          ...(call.value === undefined ? {} : { value: call.value }),
        })
      } catch (error) {
        if (isUserRejected(error)) throw error
        throw new Error(rewordV1SwapError(error, slippageBps))
      }
    },
    [quote, router, wrappedNative, deadline, formRecipient, account, slippageBps, chainId, walletClient],
  )

  return useMemo(
    () => ({ state: status.state, error: status.error, callback: status.state === SwapCallbackState.VALID ? callback : undefined }),
    [status.state, status.error, callback],
  )
}
