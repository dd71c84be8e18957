import { fetchPoolChartData } from './pools/poolChart'
import { fetchPoolData, fetchPoolsData } from './pools/poolsData'
import { fetchPoolTickData } from './pools/poolTicks'
import { fetchPoolsForToken, fetchTopPoolsData } from './pools/topPools'
import { fetchProtocolChartData } from './protocol/protocolChart'
import { fetchProtocolData } from './protocol/protocolData'
import { fetchSearchData } from './search/searchData'
import { getBlocksFromTimestamps } from './blocks/getBlocksFromTimestamps'
import { INFO_CACHE_TIME_MS, INFO_CHAIN_ID, INFO_CHAIN_NAME, type TimeWindow } from './constants'
import type { InfoSource } from './source'
import { fetchTokenChartData } from './tokens/tokenChart'
import { fetchTokenPriceData } from './tokens/tokenPriceData'
import { fetchTokenData, fetchTokensData, fetchTopTokensData } from './tokens/tokensData'
import { fetchPoolTransactions } from './transactions/poolTransactions'
import { fetchProtocolTransactions } from './transactions/protocolTransactions'
import { fetchTokenTransactions } from './transactions/tokenTransactions'

/**
 * Analytics answers are fetched once and kept: nothing refetches them on mount, reconnect
 * or focus, and a failure is not retried (every fetcher already resolves to its empty
 * result). An answer nobody uses is dropped after five minutes, the only way an error
 * result is replaced.
 */
export const INFO_QUERY_POLICY = {
  staleTime: Infinity,
  gcTime: INFO_CACHE_TIME_MS,
  refetchOnMount: false,
  refetchOnReconnect: false,
  refetchOnWindowFocus: false,
  retry: false,
} as const

const lower = (addresses: readonly string[]) => addresses.map((a) => a.toLowerCase())

/** The one place that owns each analytics query key. */
export const infoQueryKeys = {
  all: ['info', INFO_CHAIN_ID] as const,
  blocks: (timestamps: readonly number[], chainName: string = INFO_CHAIN_NAME) => [...infoQueryKeys.all, 'blocks', chainName, [...timestamps]] as const,
  protocolData: () => [...infoQueryKeys.all, 'protocolData'] as const,
  protocolChartData: () => [...infoQueryKeys.all, 'protocolChartData'] as const,
  protocolTransactions: () => [...infoQueryKeys.all, 'protocolTransactions'] as const,
  topTokens: () => [...infoQueryKeys.all, 'topTokens'] as const,
  tokens: (addresses: readonly string[]) => [...infoQueryKeys.all, 'tokens', lower(addresses)] as const,
  token: (address: string) => [...infoQueryKeys.all, 'token', address.toLowerCase()] as const,
  poolsForToken: (address: string) => [...infoQueryKeys.all, 'poolsForToken', address.toLowerCase()] as const,
  tokenChartData: (address: string) => [...infoQueryKeys.all, 'tokenChartData', address.toLowerCase()] as const,
  tokenPriceData: (address: string, interval: number, window: TimeWindow) =>
    [...infoQueryKeys.all, 'tokenPriceData', address.toLowerCase(), interval, window] as const,
  tokenTransactions: (address: string) => [...infoQueryKeys.all, 'tokenTransactions', address.toLowerCase()] as const,
  topPools: () => [...infoQueryKeys.all, 'topPools'] as const,
  pools: (addresses: readonly string[]) => [...infoQueryKeys.all, 'pools', lower(addresses)] as const,
  pool: (address: string) => [...infoQueryKeys.all, 'pool', address.toLowerCase()] as const,
  poolTransactions: (address: string) => [...infoQueryKeys.all, 'poolTransactions', address.toLowerCase()] as const,
  poolChartData: (address: string) => [...infoQueryKeys.all, 'poolChartData', address.toLowerCase()] as const,
  poolTickData: (address: string) => [...infoQueryKeys.all, 'poolTickData', address.toLowerCase()] as const,
  search: (text: string) => [...infoQueryKeys.all, 'search', text] as const,
}

const options = <K extends readonly unknown[], T>(queryKey: K, queryFn: () => Promise<T>) => ({ queryKey, queryFn, ...INFO_QUERY_POLICY })

/** Query options for each analytics resource; a hook passes them to the query library unchanged. */
export const infoQueryOptions = {
  blocks: (source: InfoSource, timestamps: readonly number[], order: 'asc' | 'desc' = 'desc', batchSize = 1000) =>
    options(infoQueryKeys.blocks(timestamps), () => getBlocksFromTimestamps(source, timestamps, order, batchSize)),
  protocolData: (source: InfoSource) => options(infoQueryKeys.protocolData(), () => fetchProtocolData(source)),
  protocolChartData: (source: InfoSource) => options(infoQueryKeys.protocolChartData(), () => fetchProtocolChartData(source)),
  protocolTransactions: (source: InfoSource) => options(infoQueryKeys.protocolTransactions(), () => fetchProtocolTransactions(source)),
  topTokens: (source: InfoSource) => options(infoQueryKeys.topTokens(), () => fetchTopTokensData(source)),
  tokens: (source: InfoSource, addresses: readonly string[]) => options(infoQueryKeys.tokens(addresses), () => fetchTokensData(source, addresses)),
  token: (source: InfoSource, address: string) => options(infoQueryKeys.token(address), () => fetchTokenData(source, address)),
  poolsForToken: (source: InfoSource, address: string) => options(infoQueryKeys.poolsForToken(address), () => fetchPoolsForToken(source, address)),
  tokenChartData: (source: InfoSource, address: string) => options(infoQueryKeys.tokenChartData(address), () => fetchTokenChartData(source, address)),
  tokenPriceData: (source: InfoSource, address: string, interval: number, window: TimeWindow) =>
    options(infoQueryKeys.tokenPriceData(address, interval, window), () => fetchTokenPriceData(source, address, interval, window)),
  tokenTransactions: (source: InfoSource, address: string) => options(infoQueryKeys.tokenTransactions(address), () => fetchTokenTransactions(source, address)),
  topPools: (source: InfoSource) => options(infoQueryKeys.topPools(), () => fetchTopPoolsData(source)),
  pools: (source: InfoSource, addresses: readonly string[]) => options(infoQueryKeys.pools(addresses), () => fetchPoolsData(source, addresses)),
  pool: (source: InfoSource, address: string) => options(infoQueryKeys.pool(address), () => fetchPoolData(source, address)),
  poolTransactions: (source: InfoSource, address: string) => options(infoQueryKeys.poolTransactions(address), () => fetchPoolTransactions(source, address)),
  poolChartData: (source: InfoSource, address: string) => options(infoQueryKeys.poolChartData(address), () => fetchPoolChartData(source, address)),
  poolTickData: (source: InfoSource, address: string) => options(infoQueryKeys.poolTickData(address), () => fetchPoolTickData(source, address)),
  search: (source: InfoSource, text: string) => options(infoQueryKeys.search(text), () => fetchSearchData(source, text)),
}
