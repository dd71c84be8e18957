import { TradeType, type Currency, type CurrencyAmount, type PoolType, type SmartTrade } from '../../exchange'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { getBestTrade } from '../search/getBestTrade'
import type { BestTradeOptions } from '../types'
import type { RouterGetParams } from './schema'
import { parseTrade, serializeCurrency, serializeCurrencyAmount, serializePool } from './serialization'
import type { WorkerProxy } from './WorkerProxy'

export type WorkerGetBestTradeOptions = BestTradeOptions

/**
 * A `getBestTrade` that gathers candidate pools on the page and searches in
 * the proxy's worker, or on the page's own thread when there is no worker.
 */
export function createWorkerGetBestTrade(proxy: WorkerProxy) {
  return async function getBestTradeViaWorker(
    amount: CurrencyAmount<Currency>,
    currency: Currency,
    tradeType: TradeType,
    { maxHops, maxSplits, allowedPoolTypes, poolProvider, gasPriceWei, quoterOptimization, quoteProvider, blockNumber }: WorkerGetBestTradeOptions,
  ): Promise<SmartTrade | null> {
    const candidatePools = await poolProvider.getCandidatePools({ currencyA: amount.currency, currencyB: currency, protocols: allowedPoolTypes })

    if (!proxy.worker) {
      try {
        return await getBestTrade(amount, currency, tradeType, {
          maxHops,
          maxSplits,
          allowedPoolTypes,
          poolProvider: createStaticPoolProvider(candidatePools),
          quoteProvider,
          gasPriceWei,
          blockNumber,
          quoterOptimization: false,
        })
      } catch (error) {
        console.error('[Quote] Fallback failed:', error)
        throw new Error(`Quote failed: ${error instanceof Error ? error.message : String(error)}`)
      }
    }

    const block = typeof blockNumber === 'function' ? await blockNumber() : blockNumber
    const params: RouterGetParams = {
      chainId: currency.chainId as 369,
      currency: serializeCurrency(currency),
      tradeType,
      amount: serializeCurrencyAmount(amount),
      ...(typeof gasPriceWei === 'bigint' ? { gasPriceWei: gasPriceWei.toString() } : {}),
      ...(block !== undefined ? { blockNumber: block.toString() } : {}),
      maxHops,
      maxSplits,
      poolTypes: allowedPoolTypes as PoolType[] | undefined,
      quoterOptimization,
      candidatePools: candidatePools.map(serializePool) as RouterGetParams['candidatePools'],
    }
    const result = await proxy.getBestTrade(params)
    return result ? parseTrade(currency.chainId, result) : null
  }
}
