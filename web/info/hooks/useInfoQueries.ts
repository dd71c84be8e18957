import { useQuery } from '@tanstack/react-query'
import { createHeadStart, infoQueryOptions, type TimeWindow } from '../data'
import { getInfoSource } from './infoSource'

// Thin hooks: each hands its resource's query options to the query library. The options carry
// the caching rules (no refetch on mount, reconnect or focus; no retry; five-minute collection),
// so an answer, error result included, stays until nobody has used it for a while.
//
// A fetcher resolves to `undefined` when its source fails; the cache cannot hold `undefined`,
// so a failure is stored as `null`. Hooks therefore give undefined while loading, null after a
// failure, and the record otherwise.

type Options<T> = { queryKey: readonly unknown[]; queryFn: () => Promise<T | undefined> }

const headStart = createHeadStart()

function useInfo<T>(options: Options<T>, enabled = true): T | null | undefined {
  const query = useQuery({
    ...options,
    queryKey: options.queryKey,
    queryFn: async (): Promise<T | null> => (await headStart.take(options)) ?? null,
    enabled,
  })
  return query.data
}

const source = getInfoSource

/**
 * Sends the overview's figures while the page's scripts are still starting (the shell
 * hydrates and restores its store before any query mounts); `useProtocolData` then takes
 * the request under way. Only in the browser: the static export renders pages at build time.
 */
export function startOverviewFigures(): void {
  if (typeof window !== 'undefined') headStart.start(infoQueryOptions.protocolData(source()))
}

export const useProtocolData = () => useInfo(infoQueryOptions.protocolData(source()))
export const useProtocolChartData = () => useInfo(infoQueryOptions.protocolChartData(source()))
export const useProtocolTransactionData = () => useInfo(infoQueryOptions.protocolTransactions(source()))
export const useTopTokensData = () => useInfo(infoQueryOptions.topTokens(source()))
export const useTopPoolsData = () => useInfo(infoQueryOptions.topPools(source()))

export const useTokenData = (address: string | undefined) => useInfo(infoQueryOptions.token(source(), address ?? ''), Boolean(address))
export const usePoolsForToken = (address: string | undefined) => useInfo(infoQueryOptions.poolsForToken(source(), address ?? ''), Boolean(address))
export const useTokenChartData = (address: string | undefined) => useInfo(infoQueryOptions.tokenChartData(source(), address ?? ''), Boolean(address))
export const useTokenPriceData = (address: string | undefined, interval: number, window: TimeWindow) =>
  useInfo(infoQueryOptions.tokenPriceData(source(), address ?? '', interval, window), Boolean(address))
export const useTokenTransactions = (address: string | undefined) => useInfo(infoQueryOptions.tokenTransactions(source(), address ?? ''), Boolean(address))

export const usePoolsData = (addresses: readonly string[] | undefined) =>
  useInfo(infoQueryOptions.pools(source(), addresses ?? []), Boolean(addresses && addresses.length > 0))
export const usePoolData = (address: string | undefined) => useInfo(infoQueryOptions.pool(source(), address ?? ''), Boolean(address))
export const usePoolTransactions = (address: string | undefined) => useInfo(infoQueryOptions.poolTransactions(source(), address ?? ''), Boolean(address))
export const usePoolChartData = (address: string | undefined) => useInfo(infoQueryOptions.poolChartData(source(), address ?? ''), Boolean(address))

export function usePoolTickData(address: string | undefined) {
  const options = infoQueryOptions.poolTickData(source(), address ?? '')
  const query = useQuery({ ...options, queryFn: async () => (await options.queryFn()) ?? null, enabled: Boolean(address) })
  return { data: query.data, refetch: query.refetch }
}

/** Search results; an empty text asks nothing. */
export function useSearchData(text: string) {
  const options = infoQueryOptions.search(source(), text)
  const query = useQuery({ ...options, enabled: text.length > 0 })
  return {
    tokens: query.data?.tokens ?? [],
    pools: query.data?.pools ?? [],
    loading: query.isFetching,
    error: query.data?.error ?? false,
  }
}
