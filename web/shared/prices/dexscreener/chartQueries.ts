import { fetchDexscreenerChart } from './chartPoints'
import { fetchDexscreenerPairData } from './pairData'
import { browserFetch, dexScreenerApi, MINUTE } from './queries'

// The 24h chart dialog's queries: apart from the dollar price's, so the
// chart's data code loads with the dialog and not with the page.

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
