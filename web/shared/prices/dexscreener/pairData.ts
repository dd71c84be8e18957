import { dexChainName, fetchTokenPairs, type DexPair, type FetchLike } from './tokenPairs'

/** The 24-hour summary of a token: the first pair the service lists for it. */
export async function fetchDexscreenerPairData(fetchFn: FetchLike, api: string, tokenAddress: string, chainId: number | undefined): Promise<DexPair> {
  const pairs = await fetchTokenPairs(fetchFn, api, chainId, tokenAddress, 'Failed to fetch pair data: ')
  if (pairs.length === 0) throw new Error(`No pair found on ${dexChainName(chainId)}`)
  return pairs[0]
}
