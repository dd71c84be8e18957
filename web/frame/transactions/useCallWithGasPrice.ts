import type { ReadClient } from '../../routing/chain/createReadClient'
import { useCallback } from 'react'
import type { Abi } from 'viem'
import { useAccount } from 'wagmi'
import { useWalletClient, type SendingWallet } from '../wallet/useWalletClient'
import { getViemClients } from '../chains/clients'
import type { ChainId } from '../chains/chainId'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { calculateGasMargin } from './gas'

export interface ContractLike {
  address: `0x${string}`
  abi: Abi
}

export interface CallOverrides {
  gas?: bigint
  value?: bigint
  [key: string]: unknown
}

/** Sends a contract call: estimate (unless `gas` is given), add the margin, let the wallet pick the gas price. */
export async function sendWithGasMargin(
  publicClient: Pick<ReadClient, 'estimateContractGas'>,
  walletClient: Pick<SendingWallet, 'writeContract'> | undefined,
  account: `0x${string}` | undefined,
  contract: ContractLike | null | undefined,
  functionName: string,
  args: readonly unknown[] = [],
  overrides: CallOverrides = {},
): Promise<{ hash: `0x${string}` }> {
  if (!contract) throw new Error('No valid contract')
  if (!walletClient || !account) throw new Error('No valid wallet connect')
  const { gas: givenGas, value, ...rest } = overrides
  const gas =
    givenGas ??
    (await publicClient.estimateContractGas({ address: contract.address, abi: contract.abi, functionName, args, account, value: 0n, ...rest } as never))
  const hash = await walletClient.writeContract({
    address: contract.address,
    abi: contract.abi,
    functionName,
    args,
    account,
    chain: undefined,
    gas: calculateGasMargin(gas),
    value: value ?? 0n,
    ...rest,
  } as never)
  return { hash }
}

export function useCallWithGasPrice() {
  const { data: walletClient } = useWalletClient()
  const { address } = useAccount()
  const { chainId } = useActiveChainId()
  const callWithGasPrice = useCallback(
    (contract: ContractLike | null | undefined, methodName: string, methodArgs: readonly unknown[] = [], overrides: CallOverrides = {}) =>
      sendWithGasMargin(getViemClients(chainId as ChainId), walletClient, address, contract, methodName, methodArgs, overrides),
    [walletClient, address, chainId],
  )
  return { callWithGasPrice }
}
