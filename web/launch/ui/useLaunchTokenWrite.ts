import { useCallback } from 'react'
import { useAccount } from 'wagmi'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { usePublicNodeWaitForTransaction } from '../../frame/transactions/usePublicNodeWaitForTransaction'
import { LAUNCH_TOKEN_ABI } from '../contract/generated/launchToken'

type Address = `0x${string}`
type Hash = `0x${string}`
export type OwnerFunction = 'setLaunchLimits' | 'startLaunchPhase' | 'endLaunchPhase' | 'renounceOwnership'

/** Whether a wallet is there to sign, and a call of one of the token's owner functions that resolves once it is mined. */
export function useLaunchTokenWrite(token: Address | null | undefined) {
  const { data: walletClient } = useWalletClient()
  const { address: account } = useAccount()
  const { waitForTransaction } = usePublicNodeWaitForTransaction()
  const send = useCallback(
    async (functionName: OwnerFunction, args: readonly bigint[], onSent?: (hash: Hash) => void) => {
      if (!walletClient || !account || !token) throw new Error('Please connect your wallet')
      const hash = await walletClient.writeContract({ address: token, abi: LAUNCH_TOKEN_ABI, functionName, args, account, chain: walletClient.chain } as never)
      onSent?.(hash)
      const receipt = await waitForTransaction({ hash })
      if (receipt.status !== 1) throw new Error(`Transaction ${hash} reverted`)
      return hash
    },
    [walletClient, account, token, waitForTransaction],
  )
  return { canSend: Boolean(walletClient && account), send }
}
