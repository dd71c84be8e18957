import { pulsechain } from './chain'

export const SUPPORTED_CHAINS = [pulsechain] as const
export const SUPPORTED_CHAIN_IDS: readonly number[] = SUPPORTED_CHAINS.map((chain) => chain.id)

const supportedCache = new Map<number, boolean>()

export function isChainSupported(chainId: number): boolean {
  let supported = supportedCache.get(chainId)
  if (supported === undefined) {
    supported = SUPPORTED_CHAIN_IDS.includes(chainId)
    supportedCache.set(chainId, supported)
  }
  return supported
}
