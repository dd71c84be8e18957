import { useQuery } from '@tanstack/react-query'
import { useCallback, useDeferredValue, useMemo } from 'react'
import type { Currency, CurrencyAmount, PoolType, SmartTrade, TradeType } from '../../exchange'
import { createStaticPoolProvider } from '../../routing/candidates/staticPoolProvider'
import { ALL_POOL_TYPES, MAX_HOPS, MAX_SPLITS } from '../../routing/config/constants'
import type { BestTradeOptions, QuoteProvider } from '../../routing/types'
import { useDebounce } from '../hooks/useDebounce'
import type { CommonPools, CommonPoolsOptions } from './useCommonPools'
import { useRoutingBlockNumber } from './useRoutingBlockNumber'

const DEBOUNCE_MS = 250
const REVALIDATE_MS = 20_000

export interface BestTradeHookParams {
  amount?: CurrencyAmount<Currency>
  /** The other side of the trade. */
  currency?: Currency
  baseCurrency?: Currency
  tradeType: TradeType
  maxHops?: number
  maxSplits?: number
  poolTypes?: PoolType[]
  enabled?: boolean
  autoRevalidate?: boolean
}

export interface BestTradeHookResult {
  trade: SmartTrade | undefined
  isLoading: boolean
  /** A newer block has arrived since the trade was found. */
  isStale: boolean
  error: Error | null
  syncing: boolean
  refresh: () => void
}

export interface BestTradeHookFactoryParams {
  key: string
  useCommonPools: (currencyA?: Currency, currencyB?: Currency, options?: CommonPoolsOptions) => CommonPools
  /** The page's quote provider, for a search on the page's thread; its code may load on first use. */
  quoteProvider: (chainId: number) => QuoteProvider | Promise<QuoteProvider>
  quoterOptimization?: boolean
  getBestTrade: (amount: CurrencyAmount<Currency>, currency: Currency, tradeType: TradeType, options: BestTradeOptions) => Promise<SmartTrade | null>
  /** The gas price when the search runs on the page; the worker reads its own. */
  readGasPrice?: (chainId: number) => Promise<bigint>
}

type TradeQueryKey = readonly [string, number | undefined, string | undefined, string | undefined, TradeType, string | undefined, number, number, string]

/** A trade hook over one search function: debounced amount, cached query, placeholder while the pair stays the same. */
export function bestTradeHookFactory({
  key,
  useCommonPools,
  quoteProvider,
  quoterOptimization = false,
  getBestTrade,
  readGasPrice,
}: BestTradeHookFactoryParams) {
  return function useBestTrade({
    amount,
    currency,
    baseCurrency,
    tradeType,
    maxHops = MAX_HOPS,
    maxSplits = MAX_SPLITS,
    poolTypes = ALL_POOL_TYPES,
    enabled = true,
    autoRevalidate = true,
  }: BestTradeHookParams): BestTradeHookResult {
    const chainId = currency?.chainId ?? baseCurrency?.chainId
    const blockNumber = useRoutingBlockNumber(chainId)
    const {
      pools,
      loading: poolsLoading,
      syncing: poolsSyncing,
      refresh: refreshPools,
    } = useCommonPools(baseCurrency ?? amount?.currency, currency, {
      blockNumber,
      allowedPoolTypes: poolTypes,
      enabled,
    })

    const deferredQuotient = useDeferredValue(amount?.quotient.toString())
    const debouncedQuotient = useDebounce(deferredQuotient, DEBOUNCE_MS)
    const amountForSearch = useMemo(
      () => (amount && debouncedQuotient !== undefined && debouncedQuotient === amount.quotient.toString() ? amount : undefined),
      [amount, debouncedQuotient],
    )

    const queryKey: TradeQueryKey = [
      key,
      chainId,
      amount?.currency.symbol,
      currency?.symbol,
      tradeType,
      debouncedQuotient,
      maxHops,
      maxSplits,
      poolTypes.join(','),
    ]
    const query = useQuery({
      queryKey,
      queryFn: async () => {
        const trade = await getBestTrade(amountForSearch!, currency!, tradeType, {
          maxHops,
          maxSplits,
          allowedPoolTypes: poolTypes,
          poolProvider: createStaticPoolProvider(pools ?? []),
          quoteProvider: await quoteProvider(chainId!),
          quoterOptimization,
          blockNumber,
          gasPriceWei: readGasPrice && chainId !== undefined ? () => readGasPrice(chainId) : undefined,
        })
        return trade ? { ...trade, blockNumber: trade.blockNumber ?? (blockNumber === undefined ? undefined : Number(blockNumber)) } : null
      },
      enabled: Boolean(amountForSearch && currency && pools && debouncedQuotient && enabled && !poolsLoading),
      retry: false,
      refetchOnWindowFocus: false,
      staleTime: autoRevalidate ? REVALIDATE_MS : Infinity,
      refetchInterval: autoRevalidate ? REVALIDATE_MS : false,
      // the previous trade stays on screen while the same two currencies are searched again
      placeholderData: (previous, previousQuery) => {
        const previousKey = previousQuery?.queryKey as TradeQueryKey | undefined
        return previousKey && previousKey[2] === queryKey[2] && previousKey[3] === queryKey[3] && previousKey[1] === queryKey[1] ? previous : undefined
      },
    })

    const trade = query.data ?? undefined
    const isStale = Boolean(trade && trade.blockNumber !== undefined && blockNumber !== undefined && BigInt(trade.blockNumber) < blockNumber)
    const refetch = query.refetch
    const refresh = useCallback(() => {
      refreshPools()
      void refetch()
    }, [refreshPools, refetch])

    return {
      trade,
      isLoading: query.isPending || query.isPlaceholderData || poolsLoading,
      isStale,
      error: (query.error as Error | null) ?? null,
      syncing: poolsSyncing || query.isFetching,
      refresh,
    }
  }
}
