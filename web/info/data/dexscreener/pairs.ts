import { DEXSCREENER_PAIRS_PATH, DEXSCREENER_SEARCH_PATH, INFO_CHAIN_ID } from '../constants'
import { logFailure, timeoutOf, type InfoSource } from '../source'
import { raceTimeout } from '../graphql/request'

/** The members of a pair-statistics entry that the site reads; everything is optional because the API is outside input. */
export interface DexScreenerPair {
  chainId?: string
  dexId?: string
  pairAddress?: string
  baseToken?: { address?: string; name?: string; symbol?: string }
  quoteToken?: { address?: string; name?: string; symbol?: string }
  priceUsd?: string
  priceChange?: { h24?: number }
  volume?: { h24?: number }
  liquidity?: { usd?: number }
  fdv?: number
}

export const DEXSCREENER_FAILURE = 'Failed to fetch DexScreener data:'
const DEX_ID = 'velkor'

export const dexScreenerSearchUrl = (api: string, text?: string): string =>
  `${api.replace(/\/+$/, '')}${DEXSCREENER_SEARCH_PATH}?q=${encodeURIComponent(text || DEX_ID)}`

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object' && !Array.isArray(value)

/** The pair path of one pair (or token) address; the address is checked so it cannot change the path. */
export function dexScreenerPairUrl(api: string, address: string): string {
  if (!/^0x[0-9a-fA-F]{40}$/.test(address)) throw new Error(`Not an address: ${address.slice(0, 50)}`)
  return `${api.replace(/\/+$/, '')}${DEXSCREENER_PAIRS_PATH}${address}`
}

/** The exchange's own pairs on chain 369 out of a search answer. */
export function velkorPairsOf(answer: unknown): DexScreenerPair[] {
  if (!isObject(answer) || !Array.isArray(answer.pairs)) return []
  return answer.pairs.filter(
    (pair): pair is DexScreenerPair =>
      isObject(pair) && pair.chainId === String(INFO_CHAIN_ID) && typeof pair.dexId === 'string' && pair.dexId.toLowerCase() === DEX_ID,
  )
}

/** Searches the pair statistics (for "velkor" without a text); any failure gives an empty list. */
export async function fetchVelkorPairs(source: InfoSource, text?: string): Promise<DexScreenerPair[]> {
  try {
    if (!source.dexScreenerApi) throw new Error('No pair-statistics endpoint is set')
    const response = await raceTimeout((signal) => source.fetch(dexScreenerSearchUrl(source.dexScreenerApi, text), { signal }), timeoutOf(source))
    if (!response.ok) throw new Error(`API error: ${response.status}`)
    return velkorPairsOf(await response.json())
  } catch (error) {
    logFailure(source, DEXSCREENER_FAILURE, error)
    return []
  }
}

const sameAddress = (a: unknown, b: string) => typeof a === 'string' && a.toLowerCase() === b.toLowerCase()
const liquidityOf = (pair: DexScreenerPair) => {
  const usd = Number(pair.liquidity?.usd)
  return Number.isFinite(usd) ? usd : 0
}

/** With a quote, the pair of exactly these two tokens (either order); without, the most liquid pair of the token. */
export function pickPair(pairs: readonly DexScreenerPair[], token: string, quote?: string): DexScreenerPair | undefined {
  if (quote !== undefined) {
    return pairs.find(
      (p) =>
        (sameAddress(p.baseToken?.address, token) && sameAddress(p.quoteToken?.address, quote)) ||
        (sameAddress(p.baseToken?.address, quote) && sameAddress(p.quoteToken?.address, token)),
    )
  }
  let best: DexScreenerPair | undefined
  for (const pair of pairs) if (!best || liquidityOf(pair) > liquidityOf(best)) best = pair
  return best
}

export async function fetchVelkorPairStats(source: InfoSource, token: string, quote?: string): Promise<DexScreenerPair | undefined> {
  return pickPair(await fetchVelkorPairs(source, token), token, quote)
}
