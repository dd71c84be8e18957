/** The members of a pair-statistics entry this site reads; all optional, because the answer is outside input. */
export interface DexPair {
  baseToken?: { address?: string; symbol?: string }
  quoteToken?: { address?: string; symbol?: string }
  priceUsd?: string
  priceNative?: string
  priceChange?: { h24?: number }
  liquidity?: { usd?: number }
  volume?: { h24?: number }
}

export type FetchLike = (url: string, init?: { signal?: AbortSignal }) => Promise<{ ok: boolean; statusText: string; json(): Promise<unknown> }>

const ADDRESS = /^0x[0-9a-fA-F]{40}$/

/** Every chain is asked for under the one name the service uses for this exchange's chain. */
export function dexChainName(chainId: number | undefined): string {
  void chainId
  return 'pulsechain'
}

/** The token-pairs path of a token; an address that is not one cannot reach the URL. */
export function tokenPairsUrl(api: string, chainId: number | undefined, tokenAddress: string): string {
  if (!ADDRESS.test(tokenAddress)) throw new Error(`Not a token address: ${tokenAddress.slice(0, 50)}`)
  return `${api.replace(/\/+$/, '')}/token-pairs/v1/${dexChainName(chainId)}/${tokenAddress}`
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v)

/**
 * The pairs of a token. A non-OK answer throws `failurePrefix` + its status
 * text; an answer that is not a list counts as an empty list, and entries
 * that are not objects are dropped.
 */
export async function fetchTokenPairs(
  fetchFn: FetchLike,
  api: string,
  chainId: number | undefined,
  tokenAddress: string,
  failurePrefix: string,
): Promise<DexPair[]> {
  const response = await fetchFn(tokenPairsUrl(api, chainId, tokenAddress))
  if (!response.ok) throw new Error(`${failurePrefix}${response.statusText}`)
  const answer = await response.json()
  return Array.isArray(answer) ? answer.filter(isObject) : []
}

/** A number from an answer member that may be text, a number or anything else; NaN when it is none. */
export function numberOf(value: unknown): number {
  if (typeof value === 'number') return value
  if (typeof value === 'string' && value.trim() !== '') return Number(value)
  return Number.NaN
}
