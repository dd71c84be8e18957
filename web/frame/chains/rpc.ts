import { pulsechain } from './chain'
import { ChainId } from './chainId'

export const CUSTOM_RPC_STORAGE_KEY = 'custom_rpc_endpoint'

/** Endpoints the read clients try in order: the default node, then the same node once more. */
export const PUBLIC_RPC_NODES: Record<ChainId, string[]> = {
  [ChainId.ETHEREUM]: [pulsechain.rpcUrls.default.http[0], pulsechain.rpcUrls.default.http[0]],
}

export function getRpcUrlsForChain(chainId: number, customRpcUrl?: string | null): string[] {
  const publicNodes = PUBLIC_RPC_NODES[chainId as ChainId] ?? []
  return customRpcUrl ? [customRpcUrl, ...publicNodes] : [...publicNodes]
}

/**
 * The user's own RPC endpoint (one for every chain). Only http(s) URLs are
 * taken: a WebSocket or malformed value is ignored.
 */
export function getCustomRpcFromStorage(_chainId?: number): string | undefined {
  try {
    if (typeof window === 'undefined') return undefined
    const raw = window.localStorage.getItem(CUSTOM_RPC_STORAGE_KEY)
    if (raw === null) return undefined
    let value: unknown = raw
    try {
      value = JSON.parse(raw)
    } catch {
      // A plain, unquoted URL is accepted as well.
    }
    return typeof value === 'string' && value.startsWith('http') ? value : undefined
  } catch (error) {
    console.error('Failed to read custom RPC from localStorage:', error)
    return undefined
  }
}
