import { Token } from '../../exchange'
import { getAddress, isAddress } from 'viem'
import { SUPPORTED_CHAIN_IDS } from '../chains/supported'
import type { TokenList } from './types'

/** A token that came from a list, with its logo. */
export class WrappedTokenInfo extends Token {
  public readonly logoURI?: string
  public readonly tags?: string[]
  constructor(info: { chainId: number; address: string; decimals: number; symbol?: string; name?: string; logoURI?: string; tags?: string[] }) {
    super(info.chainId, info.address, info.decimals, info.symbol || 'Unknown', info.name || 'Unknown')
    this.logoURI = info.logoURI
    this.tags = info.tags
  }

  public get serialize() {
    return { ...super.serialize, logoURI: this.logoURI }
  }
}

export interface TokenAddressEntry {
  token: WrappedTokenInfo
  list?: TokenList
}

export type TokenAddressMap = Record<number, Record<string, TokenAddressEntry>>

export function emptyTokenMap(chainIds: readonly number[] = SUPPORTED_CHAIN_IDS): TokenAddressMap {
  return Object.fromEntries(chainIds.map((id) => [id, {}]))
}

const cache = new WeakMap<TokenList, TokenAddressMap>()

/** Chain → checksummed address → entry; the first entry of an address wins, invalid addresses dropped. */
export function listToTokenMap(list: TokenList): TokenAddressMap {
  const cached = cache.get(list)
  if (cached) return cached
  const map = emptyTokenMap()
  for (const info of list.tokens) {
    if (!isAddress(info.address, { strict: false })) continue
    const address = getAddress(info.address)
    const byChain = (map[info.chainId] ??= {})
    if (byChain[address]) continue
    byChain[address] = { token: new WrappedTokenInfo({ ...info, address }), list }
  }
  cache.set(list, map)
  return map
}

/** map2 laid over map1, chain by chain: for the same address map2 wins. */
export function combineMaps(map1: TokenAddressMap, map2: TokenAddressMap): TokenAddressMap {
  const out: TokenAddressMap = {}
  for (const id of new Set([...Object.keys(map1), ...Object.keys(map2)].map(Number))) out[id] = { ...map1[id], ...map2[id] }
  return out
}

/**
 * Merges the lists' maps in priority order (a URL's rank is its place in
 * the default list of lists; unranked first, so the highest priority is
 * merged last), then lays the built-in list over all of them.
 */
export function combineLists(
  urls: string[],
  lists: Record<string, { current: TokenList | null } | undefined>,
  priorityOrder: string[],
  builtIn?: TokenList,
): TokenAddressMap {
  const rank = (url: string) => {
    const i = priorityOrder.indexOf(url)
    return i < 0 ? Infinity : i
  }
  const sorted = [...urls].sort((a, b) => rank(b) - rank(a))
  let merged = emptyTokenMap()
  for (const url of sorted) {
    const current = lists[url]?.current
    if (!current) continue
    try {
      merged = combineMaps(merged, listToTokenMap(current))
    } catch (error) {
      console.error('Could not show token list due to error', error)
    }
  }
  return builtIn ? combineMaps(merged, listToTokenMap(builtIn)) : merged
}
