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

export function listsOfferedOn(chainId: number): string[] {
  return LISTS_BY_CHAIN[chainId] ?? []
}

/** The paths on which the ten-minute refresh runs. */
export const LIST_REFRESH_PATH_PREFIXES = ['/swap', '/limit-orders', 'liquidity', '/add', '/find', '/remove', '/stable', '/v2', '/v1']
