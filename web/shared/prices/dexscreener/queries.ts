import { deployment } from '../../../frame/config/deployment'
import { fetchNativeUsdPrice } from './nativePrice'
import type { FetchLike } from './tokenPairs'

// Query options of the pair-statistics service: one factory per resource owns
// its key, freshness and retries; the hooks only add `enabled`. The chart
// dialog's own queries are in chartQueries.ts, which loads with the dialog.

export const MINUTE = 60_000
export const browserFetch: FetchLike = (url, init) => fetch(url, init)

/** The service's origin for this deployment; nothing when it has none. */
export function dexScreenerApi(): string | undefined {
  return deployment.services.dexScreenerApi ?? undefined
}

export function nativeUsdPriceQuery(chainId: number | undefined, wrappedNative: string | undefined, usdc: string | undefined) {
  const api = dexScreenerApi()
  return {
    queryKey: ['dexscreenerNativePrice', chainId, wrappedNative, usdc] as const,
    queryFn: () => fetchNativeUsdPrice(browserFetch, api!, chainId!, wrappedNative!, usdc!),
    enabled: Boolean(api && chainId !== undefined && wrappedNative && usdc),
    staleTime: MINUTE,
    refetchInterval: MINUTE,
    retry: false,
  }
}
