import { ChainId } from '../chainId'
import { chainIdFromShortName } from '../shortNames'
import { isChainSupported } from '../supported'

/** The chain named by an address's query on first load: `chain` short name, else numeric `chainId`. 0 when unsupported. */
export function queryChainFromSearch(search: string): number {
  const params = new URLSearchParams(search)
  const byName = chainIdFromShortName(params.get('chain'))
  const raw = params.get('chainId')
  const byNumber = raw !== null && /^\d+$/.test(raw) ? Number(raw) : undefined
  const id = byName ?? byNumber
  return id !== undefined && isChainSupported(id) ? id : 0
}

export interface ActiveChainInput {
  sessionChainId: number
  routerChainName: string | undefined
  queryChainId: number
  walletChainId: number | undefined
}

export interface ActiveChain {
  chainId: ChainId
  candidate: number | undefined
  isWalletChainSupported: boolean
}

/** Picks the active chain: session choice, then the address bar, then the wallet, then the default. */
export function resolveActiveChain({ sessionChainId, routerChainName, queryChainId, walletChainId }: ActiveChainInput): ActiveChain {
  const raw = sessionChainId || chainIdFromShortName(routerChainName) || queryChainId
  const candidate = raw && raw > 0 && isChainSupported(raw) ? raw : undefined
  const chosen = candidate ?? walletChainId ?? (queryChainId >= 0 ? ChainId.ETHEREUM : undefined)
  const chainId = chosen !== undefined && isChainSupported(chosen) ? (chosen as ChainId) : ChainId.ETHEREUM
  return { chainId, candidate, isWalletChainSupported: walletChainId === undefined || isChainSupported(walletChainId) }
}
