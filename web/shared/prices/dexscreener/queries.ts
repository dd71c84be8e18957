import { deployment } from '../../../frame/config/deployment'
import { fetchDexscreenerChart } from './chartPoints'
import { fetchNativeUsdPrice } from './nativePrice'
import { fetchDexscreenerPairData } from './pairData'
import type { FetchLike } from './tokenPairs'

// Query options of the pair-statistics service: one factory per resource owns
// its key, freshness and retries; the hooks only add `enabled`.

const MINUTE = 60_000
const browserFetch: FetchLike = (url, init) => fetch(url, init)

/** The service's origin for this deployment; nothing when it has none. */
export function dexScreenerApi(): string | undefined {
  return deployment.services.dexScreenerApi ?? undefined
}

export function dexscreenerPairQuery(tokenAddress: string | undefined, chainId: number | undefined) {
  const api = dexScreenerApi()
  return {
    queryKey: ['dexscreenerPair', tokenAddress, chainId] as const,
    queryFn: () => fetchDexscreenerPairData(browserFetch, api!, tokenAddress!, chainId),
    enabled: Boolean(api && tokenAddress),
    staleTime: 2 * MINUTE,
    gcTime: 15 * MINUTE,
    retry: false,
  }
}

export function dexscreenerChartQuery(tokenAddress: string | undefined, chainId: number | undefined) {
  const api = dexScreenerApi()
  return {
    queryKey: ['dexscreenerChart', tokenAddress, chainId] as const,
    queryFn: async () => {
      try {
        return await fetchDexscreenerChart({ fetch: browserFetch, now: Date.now, random: Math.random }, api!, tokenAddress!, chainId)
      } catch (error) {
        console.error('Failed to fetch dexscreener chart:', error)
        throw error
      }
    },
    enabled: Boolean(api && tokenAddress),
    staleTime: 5 * MINUTE,
    gcTime: 30 * MINUTE,
    retry: false,
  }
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
