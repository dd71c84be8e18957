import { PoolType, TradeType, type Currency, type CurrencyAmount } from '../../exchange'
import { bestTradeHookFactory, type BestTradeHookFactoryParams } from './bestTradeHookFactory'
import { loadPageRouting } from './loadPageRouting'
import { pageRoutingClient } from './pageRoutingClient'
import { useCommonPoolsWithoutTicks } from './useCommonPools'

// A page with a view that quotes fetches the page's route finding as soon as
// its code runs, alongside hydration, so no search waits for it.
if (typeof window !== 'undefined') loadPageRouting().catch((error) => console.error('Failed to load route finding:', error))

async function pageQuoteProvider(chainId: number) {
  return (await loadPageRouting()).quoteProviderForChain(chainId, pageRoutingClient(chainId))
}

/** The search of one quote worker; the worker code and the hand-off to it load with the page's route finding. */
function searchInWorker(which: 1 | 2): BestTradeHookFactoryParams['getBestTrade'] {
  return async (...args) => {
    const { createWorkerGetBestTrade, getQuoteWorker } = await loadPageRouting()
    return createWorkerGetBestTrade(getQuoteWorker(which))(...args)
  }
}

const readGasPrice = (chainId: number) => pageRoutingClient(chainId).getGasPrice()

/** Worker 1: the swap view's searches (types "quoter" and "auto"). */
export const useBestAMMTradeFromQuoterWorker = bestTradeHookFactory({
  key: 'useBestAMMTradeFromQuoterWorker',
  useCommonPools: useCommonPoolsWithoutTicks,
  quoteProvider: pageQuoteProvider,
  quoterOptimization: false,
  getBestTrade: searchInWorker(1),
  readGasPrice,
})

/** Worker 2: the stable-coin price (type "api"); on the page its quoter uses 150 calls per chunk and 1,000,000 gas per call. */
export const useBestAMMTradeFromQuoterWorker2 = bestTradeHookFactory({
  key: 'useBestAMMTradeFromQuoterWorker2',
  useCommonPools: useCommonPoolsWithoutTicks,
  quoteProvider: pageQuoteProvider,
  quoterOptimization: false,
  getBestTrade: searchInWorker(2),
  readGasPrice,
})

export interface UseBestAMMTradeParams {
  amount?: CurrencyAmount<Currency>
  currency?: Currency
  baseCurrency?: Currency
  tradeType: TradeType
  v2Swap?: boolean
  v3Swap?: boolean
  stableSwap?: boolean
  maxHops?: number
  maxSplits?: number
  enabled?: boolean
  autoRevalidate?: boolean
  type?: 'quoter' | 'auto' | 'api'
}

/** Wrapping or unwrapping the native currency is not a trade. */
function isWrapOrUnwrap(a?: Currency, b?: Currency): boolean {
  if (!a || !b) return false
  return (a.isNative && b.equals(a.wrapped)) || (b.isNative && a.equals(b.wrapped))
}

/** The best trade for the swap view ("quoter", "auto") or the stable-coin price ("api"). */
export function useBestAMMTrade({ type = 'quoter', v2Swap = true, v3Swap = true, stableSwap = true, enabled = true, ...params }: UseBestAMMTradeParams) {
  const poolTypes = [v2Swap && PoolType.V2, v3Swap && PoolType.V3, stableSwap && PoolType.STABLE].filter((t): t is PoolType => t !== false)
  const wrap = isWrapOrUnwrap(params.baseCurrency ?? params.amount?.currency, params.currency)
  const hookParams = { ...params, poolTypes, enabled: enabled && !wrap }
  // both hooks are always called, so the hook order never changes; only one is enabled
  const fromWorker1 = useBestAMMTradeFromQuoterWorker({ ...hookParams, enabled: hookParams.enabled && type !== 'api' })
  const fromWorker2 = useBestAMMTradeFromQuoterWorker2({ ...hookParams, enabled: hookParams.enabled && type === 'api' })
  return type === 'api' ? fromWorker2 : fromWorker1
}
