/** Fixed request paths; the hosts come from the deployment settings. */
export const SUBGRAPH_PATH = '/subgraphs/name/velkor/v3-dex'
export const BLOCKS_SUBGRAPH_PATH = '/subgraphs/name/pulsechain/blocks'
export const DEXSCREENER_BASE_PATH = '/latest/dex'
export const DEXSCREENER_SEARCH_PATH = `${DEXSCREENER_BASE_PATH}/search`
export const DEXSCREENER_PAIRS_PATH = `${DEXSCREENER_BASE_PATH}/pairs/pulsechain/`

/** Every analytics query is for this chain, called by its analytics name. */
export const INFO_CHAIN_ID = 369
export const INFO_CHAIN_NAME = 'PLS'
export const INFO_EXPLORER_NAME = 'PulseScan'

/** Past states before this block are not trusted, so comparisons with them count as missing. */
export const DEFAULT_MINIMUM_BLOCK = 21_000_000

export const SEARCH_LIMIT = 50
export const TOP_LIST_SIZE = 50
export const ONE_HOUR_SECONDS = 3_600
export const ONE_DAY_SECONDS = 86_400
export const ONE_WEEK_SECONDS = 7 * ONE_DAY_SECONDS
/** Day aggregates before this date are noise from the indexer's start. */
export const EARLIEST_CHART_DATE = 1619170975

export const REQUEST_TIMEOUT_MS = 30_000
/** An answer no mounted view uses is dropped after this; that is also how an error result is replaced. */
export const INFO_CACHE_TIME_MS = 300_000

export type TimeWindow = 'day' | 'week' | 'month'
