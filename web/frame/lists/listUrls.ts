import { deployment } from '../config/deployment'

export const VELKOR_LIST_URL = deployment.services.tokenListUrl ?? 'https://tokens.velkor.example/velkor.tokenlist.json'
const OTHER_LIST_URL = deployment.services.otherTokenListUrl

export const DEFAULT_LIST_OF_LISTS: string[] = [VELKOR_LIST_URL]
export const DEFAULT_ACTIVE_LIST_URLS: string[] = [VELKOR_LIST_URL]
export const UNSUPPORTED_LIST_URLS: string[] = []
export const OFFICIAL_LISTS: string[] = [VELKOR_LIST_URL]

export const LISTS_BY_CHAIN: Record<number, string[]> = {
  369: [VELKOR_LIST_URL, ...(OTHER_LIST_URL ? [OTHER_LIST_URL] : [])],
}

const TABLED = new Set(Object.values(LISTS_BY_CHAIN).flat())

/**
 * Whether a list is offered on a chain: the chain's own lists, and every
 * list the user added (those are in no chain's table), so that an imported
 * list takes effect.
 */
export function isListOfferedOn(url: string, chainId: number): boolean {
  return (LISTS_BY_CHAIN[chainId] ?? []).includes(url) || !TABLED.has(url)
}

/** The paths on which the ten-minute refresh runs. */
export const LIST_REFRESH_PATH_PREFIXES = ['/swap', '/limit-orders', 'liquidity', '/add', '/find', '/remove', '/stable', '/v2', '/v1']
