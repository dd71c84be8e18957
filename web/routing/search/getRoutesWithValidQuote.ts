import { TradeType, type BaseRoute, type Currency, type CurrencyAmount } from '../../exchange'
import { DISTRIBUTION_PERCENT } from '../config/constants'
import type { GasModel, QuoteProvider, RouteWithQuote, RouteWithoutQuote } from '../types'
import { getAmountDistribution } from './amountDistribution'

export interface RoutesWithValidQuoteParams {
  amount: CurrencyAmount<Currency>
  baseRoutes: BaseRoute[]
  distributionPercent?: number
  quoteProvider: QuoteProvider
  tradeType: TradeType
  blockNumber?: bigint | number
  gasModel: GasModel
}

/** Every route at every fraction of the amount, quoted in one request; routes that cannot be quoted are left out. */
export async function getRoutesWithValidQuote({
  amount,
  baseRoutes,
  distributionPercent = DISTRIBUTION_PERCENT,
  quoteProvider,
  tradeType,
  blockNumber,
  gasModel,
}: RoutesWithValidQuoteParams): Promise<RouteWithQuote[]> {
  const [percents, amounts] = getAmountDistribution(amount, distributionPercent)
  const candidates: RouteWithoutQuote[] = []
  for (const { type, path, pools, input, output } of baseRoutes) {
    // a literal of fixed shape: thousands of object spreads cost more than the quoting of local routes
    for (let i = 0; i < percents.length; i++) candidates.push({ type, path, pools, input, output, amount: amounts[i], percent: percents[i] })
  }
  const quote = tradeType === TradeType.EXACT_INPUT ? quoteProvider.getRouteWithQuotesExactIn : quoteProvider.getRouteWithQuotesExactOut
  return quote.call(quoteProvider, candidates, { blockNumber, gasModel })
}
