import { pulsechain } from './chain'
import { ChainId } from './chainId'
import { isChainSupported } from './supported'

export type ExploreLinkType = 'transaction' | 'token' | 'address' | 'block' | 'countdown'

const PATH_BY_TYPE: Record<string, string> = {
  transaction: 'tx',
  token: 'token',
  block: 'block',
  countdown: 'block/countdown',
}

export function getBlockExploreLink(data: string | number | null | undefined, type: ExploreLinkType | string, chainId: number = ChainId.ETHEREUM): string {
  const root = pulsechain.blockExplorers.default.url
  if (data === null || data === undefined || data === '' || !isChainSupported(chainId)) return root
  return `${root}/${PATH_BY_TYPE[type] ?? 'address'}/${data}`
}

export function getBlockExploreName(chainId: number = ChainId.ETHEREUM): string {
  return (isChainSupported(chainId) && pulsechain.blockExplorers.default.name) || 'PulseScan'
}
