import { fetchTokenPairs, numberOf, type DexPair, type FetchLike } from './tokenPairs'

const same = (a: string | undefined, b: string) => typeof a === 'string' && a.toLowerCase() === b.toLowerCase()

/**
 * The dollar price of `token` in a pair with `quote` (in either order). The
 * service prices the pair's base token, so when the token is the quote side
 * its price is the base's dollar price over the base's price in the token.
 */
export function tokenUsdPriceFromPair(pair: DexPair, token: string): number {
  const usd = numberOf(pair.priceUsd)
  if (same(pair.baseToken?.address, token)) return Number.isFinite(usd) ? usd : 0
  const inToken = numberOf(pair.priceNative)
  const price = usd / inToken
  return Number.isFinite(price) && inToken > 0 ? price : 0
}

/**
 * The native token's dollar price from the wrapped native / USDC pair of the
 * pair-statistics service; 0 when missing, unreadable or on any failure.
 */
export async function fetchNativeUsdPrice(fetchFn: FetchLike, api: string, chainId: number, wrappedNative: string, usdc: string): Promise<number> {
  try {
    const pairs = await fetchTokenPairs(fetchFn, api, chainId, wrappedNative, 'Failed to fetch pair data: ')
    const pair = pairs.find(
      (p) =>
        (same(p.baseToken?.address, wrappedNative) && same(p.quoteToken?.address, usdc)) ||
        (same(p.baseToken?.address, usdc) && same(p.quoteToken?.address, wrappedNative)),
    )
    return pair ? tokenUsdPriceFromPair(pair, wrappedNative) : 0
  } catch (error) {
    console.error('Error fetching DexScreener price:', error)
    return 0
  }
}
