import type { Token } from '../../exchange'
import { requireRoutingSettings } from '../config/settings'

/** USD prices by lower-cased address, kept for the life of the page. */
const priceCache = new Map<string, number>()

export type FetchLike = (url: string, init?: { signal?: AbortSignal }) => Promise<{ ok: boolean; status?: number; json(): Promise<unknown> }>

/**
 * USD prices of tokens from the public price API's coins endpoint. Tokens
 * already priced are not asked again. Throws when the API cannot be reached.
 */
export async function getTokenUsdPrices(tokens: Token[], fetchImpl: FetchLike = fetch as unknown as FetchLike): Promise<Map<string, number>> {
  const chainId = tokens[0]?.chainId
  const prices = new Map<string, number>()
  if (chainId === undefined) return prices
  const { priceApiBaseUrl, chainShortName } = requireRoutingSettings(chainId)
  const missing = tokens.filter((t) => !priceCache.has(t.address.toLowerCase()))
  if (missing.length > 0) {
    if (!priceApiBaseUrl) throw new Error('No price API configured')
    const items = missing.map((t) => `${chainShortName}:${t.address}`).join(',')
    const response = await fetchImpl(`${priceApiBaseUrl.replace(/\/$/, '')}/prices/current/${items}`)
    if (!response.ok) throw new Error(`Price API answered ${response.status}`)
    const body = (await response.json()) as { coins?: Record<string, { price?: unknown }> }
    for (const [key, coin] of Object.entries(body?.coins ?? {})) {
      const address = key.split(':')[1]?.toLowerCase()
      const price = Number(coin?.price)
      if (address && Number.isFinite(price) && price >= 0) priceCache.set(address, price)
    }
  }
  for (const t of tokens) {
    const price = priceCache.get(t.address.toLowerCase())
    if (price !== undefined) prices.set(t.address.toLowerCase(), price)
  }
  return prices
}

export function clearTokenPriceCache(): void {
  priceCache.clear()
}
