import type { ReadClient } from '../../routing/chain/createReadClient'
import { getContract, type Abi } from 'viem'
import type { SendingWallet } from '../wallet/useWalletClient'
import { getViemClients } from '../chains/clients'
import { ChainId } from '../chains/chainId'
import { MASTER_CHEF_ADDRESSES, MASTER_CHEF_V3_ADDRESSES, MULTICALL_ADDRESSES } from '../chains/contracts'
import { farmMasterAbi, farmMasterV3Abi } from './abis'

/** Reads go to the chain's read client (or the one given), writes to the signer. */
export function contractHelpers_getContract<TAbi extends Abi>({
  abi,
  address,
  chainId = ChainId.ETHEREUM,
  publicClient,
  signer,
}: {
  abi: TAbi
  address: `0x${string}`
  chainId?: number
  publicClient?: ReadClient
  signer?: SendingWallet
}) {
  const c = getContract({ abi, address, client: { public: publicClient ?? getViemClients(chainId as ChainId), wallet: signer } as never })
  return Object.assign(c as object, { abi, address, account: signer?.account, chain: signer?.chain })
}

export function getMulticallAddress(chainId?: number): `0x${string}` {
  return (chainId !== undefined && MULTICALL_ADDRESSES[chainId as ChainId]) || MULTICALL_ADDRESSES[ChainId.ETHEREUM]!
}

export function getMasterChefAddress(chainId?: number): `0x${string}` | undefined {
  return (chainId !== undefined && MASTER_CHEF_ADDRESSES[chainId as ChainId]) || MASTER_CHEF_ADDRESSES[ChainId.ETHEREUM]
}

export function getMasterChefV3Address(chainId?: number): `0x${string}` | undefined {
  return chainId === undefined ? undefined : MASTER_CHEF_V3_ADDRESSES[chainId as ChainId]
}

export function getMasterChefContract(signer?: SendingWallet, chainId?: number) {
  const address = getMasterChefAddress(chainId)
  return address ? contractHelpers_getContract({ abi: farmMasterAbi, address, chainId, signer }) : null
}

export function getMasterChefV3Contract(signer?: SendingWallet, chainId?: number) {
  const address = getMasterChefV3Address(chainId)
  return address ? contractHelpers_getContract({ abi: farmMasterV3Abi, address, chainId, signer }) : null
}
