import { useQuery } from '@tanstack/react-query'
import { fetchVelkorPairStats, formatDexScreenerPrice } from '../data'
import { getInfoSource } from '../hooks/infoSource'

/** The exchange's pair of a token against a quote, as DexScreener reports it; asked once per token pair. */
export function useTokenStats(token: string | undefined, quote: string | undefined) {
  return useQuery({
    queryKey: ['info', 369, 'pairStats', token?.toLowerCase(), quote?.toLowerCase()],
    queryFn: async () => {
      const pair = await fetchVelkorPairStats(getInfoSource(), token!, quote)
      return pair ? { ...formatDexScreenerPrice(pair), pairAddress: pair.pairAddress } : null
    },
    enabled: Boolean(token && quote),
    staleTime: Infinity,
    refetchOnMount: false,
    refetchOnReconnect: false,
    refetchOnWindowFocus: false,
    retry: false,
  })
}
