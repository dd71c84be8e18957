import { useMemo } from 'react'
import type { Abi } from 'viem'
import { useWalletClient } from '../wallet/useWalletClient'
import { NONFUNGIBLE_POSITION_MANAGER_ADDRESSES } from '../chains/contracts'
import type { ChainId } from '../chains/chainId'
import { WNATIVE } from '../chains/tokens'
import { multicall3Abi } from '../../routing/contracts/abis'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { erc20Abi } from '../tokens/abis'
import { pairAbi, positionManagerAbi, wrappedNativeAbi } from './abis'
import { contractHelpers_getContract, getMasterChefContract, getMasterChefV3Contract, getMulticallAddress } from './getContract'

type AddressOrTable = `0x${string}` | Partial<Record<number, `0x${string}`>> | undefined

export function useContract<TAbi extends Abi>(addressOrTable: AddressOrTable, abi: TAbi | undefined, options: { chainId?: number } = {}) {
  const { chainId: activeChainId } = useActiveChainId()
  const chainId = options.chainId ?? activeChainId
  const { data: walletClient } = useWalletClient()
  return useMemo(() => {
    if (!addressOrTable || !abi || !chainId) return null
    const address = typeof addressOrTable === 'string' ? addressOrTable : addressOrTable[chainId]
    if (!address) return null
    try {
      return contractHelpers_getContract({ abi, address, chainId, signer: walletClient ?? undefined })
    } catch (error) {
      console.error('Failed to get contract', error)
      return null
    }
  }, [addressOrTable, abi, chainId, walletClient])
}

export const useTokenContract = (address?: `0x${string}`) => useContract(address, erc20Abi)
export const useERC20 = (address?: `0x${string}`, options: { chainId?: number } = {}) => useContract(address, erc20Abi, options)
export function useWNativeContract() {
  const { chainId } = useActiveChainId()
  return useContract(WNATIVE[chainId as ChainId]?.address, wrappedNativeAbi)
}
export const usePairContract = (address?: `0x${string}`) => useContract(address, pairAbi)
export function useMulticallContract() {
  const { chainId } = useActiveChainId()
  return useContract(getMulticallAddress(chainId), multicall3Abi)
}
export const useV3NFTPositionManagerContract = () => useContract(NONFUNGIBLE_POSITION_MANAGER_ADDRESSES, positionManagerAbi)
export function useMasterchef() {
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  return useMemo(() => getMasterChefContract(walletClient ?? undefined, chainId), [walletClient, chainId])
}
export function useMasterchefV3() {
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  return useMemo(() => getMasterChefV3Contract(walletClient ?? undefined, chainId), [walletClient, chainId])
}
