import createDebug from 'debug'
import { CurrencyAmount, RouteType, TradeType, type Currency, type SmartTrade } from '../../exchange'
import { ALL_POOL_TYPES, DISTRIBUTION_PERCENT, MAX_HOPS, MAX_SPLITS } from '../config/constants'
import type { BestTradeOptions, BlockNumberOption } from '../types'
import { getBestRouteCombinationByQuotes } from './bestRouteCombination'
import { computeAllRoutes } from './computeAllRoutes'
import { createGasModel } from './gasModel'
import { getRoutesWithValidQuote } from './getRoutesWithValidQuote'

const log = createDebug('routing:getBestTrade')

export const NO_VALID_ROUTE_MESSAGE = 'Cannot find a valid swap route'

async function resolveBlockNumber(blockNumber?: BlockNumberOption): Promise<bigint | undefined> {
  const value = typeof blockNumber === 'function' ? await blockNumber() : blockNumber
  return value === undefined ? undefined : BigInt(value)
}

/**
 * The best trade of `amount` against `currency`: candidate pools, every route
 * of up to three hops, each quoted at every fraction, charged gas, and the
 * best split of up to four routes. Throws when there are no pools or no route.
 */
export async function getBestTrade(
  amount: CurrencyAmount<Currency>,
  currency: Currency,
  tradeType: TradeType,
  {
    maxHops = MAX_HOPS,
    maxSplits = MAX_SPLITS,
    distributionPercent = DISTRIBUTION_PERCENT,
    allowedPoolTypes = ALL_POOL_TYPES,
    poolProvider,
    quoteProvider,
    gasPriceWei,
    blockNumber,
  }: BestTradeOptions,
): Promise<SmartTrade> {
  const block = await resolveBlockNumber(blockNumber)
  const isExactIn = tradeType === TradeType.EXACT_INPUT
  const inputCurrency = isExactIn ? amount.currency : currency
  const outputCurrency = isExactIn ? currency : amount.currency

  const candidatePools = await poolProvider.getCandidatePools({
    currencyA: amount.currency,
    currencyB: currency,
    blockNumber: block,
    protocols: allowedPoolTypes,
  })
  if (candidatePools.length === 0) {
    console.warn(`No candidate pools found for swap: ${amount.currency.symbol} -> ${currency.symbol}`)
    throw new Error(`Cannot find any pools for ${amount.currency.symbol} <-> ${currency.symbol} swap`)
  }

  let baseRoutes = computeAllRoutes(inputCurrency, outputCurrency, candidatePools, maxHops)
  // The mixed quoter quotes exact input only.
  if (!isExactIn) baseRoutes = baseRoutes.filter((route) => route.type !== RouteType.MIXED)
  log('%d pools, %d routes', candidatePools.length, baseRoutes.length)

  if (gasPriceWei === undefined) throw new Error('A gas price is needed to charge routes for gas')
  const gasModel = await createGasModel({ gasPriceWei, poolProvider, quoteCurrency: currency, blockNumber: block })
  const routesWithQuote = await getRoutesWithValidQuote({
    amount,
    baseRoutes,
    distributionPercent,
    quoteProvider,
    tradeType,
    blockNumber: block,
    gasModel,
  })
  const best = getBestRouteCombinationByQuotes(amount, currency, routesWithQuote, tradeType, { maxSplits })
  if (!best || best.quote.quotient <= 0n) throw new Error(NO_VALID_ROUTE_MESSAGE)

  const quoteOf = (raw: CurrencyAmount<Currency>) => CurrencyAmount.fromRawAmount(currency, raw.quotient)
  return {
    tradeType,
    routes: best.routes.map((route) => ({
      percent: route.percent,
      type: route.type,
      pools: route.pools,
      path: route.path,
      inputAmount: isExactIn ? route.amount : quoteOf(route.quote),
      outputAmount: isExactIn ? quoteOf(route.quote) : route.amount,
    })),
    gasEstimate: best.gasEstimate,
    gasEstimateInUSD: best.gasCostInUSD,
    inputAmount: isExactIn ? CurrencyAmount.fromRawAmount(amount.currency, amount.quotient) : quoteOf(best.quote),
    outputAmount: isExactIn ? quoteOf(best.quote) : CurrencyAmount.fromRawAmount(amount.currency, amount.quotient),
    blockNumber: block === undefined ? undefined : Number(block),
  }
}
