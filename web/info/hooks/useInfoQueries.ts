import { useQuery } from '@tanstack/react-query'
import { infoQueryOptions, type TimeWindow } from '../data'
import { getInfoSource } from './infoSource'

// Thin hooks: each hands its resource's query options to the query library. The options
// carry the caching rules (no refetch on mount, reconnect or focus; no retry; five-minute
// collection), so an answer, error result included, stays until nobody has used it for a while.

export const useProtocolData = () => useQuery(infoQueryOptions.protocolData(getInfoSource())).data
export const useProtocolChartData = () => useQuery(infoQueryOptions.protocolChartData(getInfoSource())).data
export const useProtocolTransactionData = () => useQuery(infoQueryOptions.protocolTransactions(getInfoSource())).data
export const useTopTokensData = () => useQuery(infoQueryOptions.topTokens(getInfoSource())).data
export const useTopPoolsData = () => useQuery(infoQueryOptions.topPools(getInfoSource())).data

const withAddress = <T extends { enabled?: boolean }>(address: string | undefined, options: T) => ({ ...options, enabled: Boolean(address) })

export const useTokensData = (addresses: readonly string[] | undefined) =>
  useQuery({ ...infoQueryOptions.tokens(getInfoSource(), addresses ?? []), enabled: Boolean(addresses && addresses.length > 0) }).data

export function useTokenData(address: string | undefined) {
  const query = useQuery(withAddress(address, infoQueryOptions.token(getInfoSource(), address ?? '')))
  return { data: query.data, loading: query.isPending && Boolean(address) }
}

export const usePoolsForToken = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.poolsForToken(getInfoSource(), address ?? ''))).data
export const useTokenChartData = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.tokenChartData(getInfoSource(), address ?? ''))).data
export const useTokenPriceData = (address: string | undefined, interval: number, window: TimeWindow) =>
  useQuery(withAddress(address, infoQueryOptions.tokenPriceData(getInfoSource(), address ?? '', interval, window))).data
export const useTokenTransactions = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.tokenTransactions(getInfoSource(), address ?? ''))).data

export const usePoolsData = (addresses: readonly string[] | undefined) =>
  useQuery({ ...infoQueryOptions.pools(getInfoSource(), addresses ?? []), enabled: Boolean(addresses && addresses.length > 0) }).data
export const usePoolData = (address: string | undefined) => useQuery(withAddress(address, infoQueryOptions.pool(getInfoSource(), address ?? ''))).data
export const usePoolTransactions = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.poolTransactions(getInfoSource(), address ?? ''))).data
export const usePoolChartData = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.poolChartData(getInfoSource(), address ?? ''))).data
export const usePoolTickData = (address: string | undefined) =>
  useQuery(withAddress(address, infoQueryOptions.poolTickData(getInfoSource(), address ?? ''))).data

/** Search results; an empty text asks nothing. */
export function useSearchData(text: string) {
  const query = useQuery({ ...infoQueryOptions.search(getInfoSource(), text), enabled: text.length > 0 })
  return {
    tokens: query.data?.tokens ?? [],
    pools: query.data?.pools ?? [],
    loading: query.isFetching,
    error: query.data?.error ?? false,
  }
}
