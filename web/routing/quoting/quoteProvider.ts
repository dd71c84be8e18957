import { TradeType } from '../../exchange'
import type { QuoteOptions, QuoteProvider, RouteWithQuote, RouteWithoutQuote } from '../types'
import { quoteLocally } from './localQuoter'
import { createOnChainQuoter, needsOnChainQuote, type OnChainQuoterConfig } from './onchainQuoter'

/**
 * Sends each candidate to the quoter that can price it: the chain for
 * concentrated and mixed-with-concentrated routes, local math for the rest.
 * Both run at once; the result keeps the candidates' order within each kind.
 */
export function createQuoteProvider(onChain: OnChainQuoterConfig): QuoteProvider {
  const chain = createOnChainQuoter(onChain)
  const quote = async (routes: RouteWithoutQuote[], tradeType: TradeType, { blockNumber, gasModel }: QuoteOptions): Promise<RouteWithQuote[]> => {
    const remote = routes.filter(needsOnChainQuote)
    const local = routes.filter((route) => !needsOnChainQuote(route))
    const [fromChain, fromMath] = await Promise.all([chain.quote(remote, tradeType, { blockNumber, gasModel }), quoteLocally(local, tradeType, gasModel)])
    return [...fromMath, ...fromChain]
  }
  return {
    getRouteWithQuotesExactIn: (routes, options) => quote(routes, TradeType.EXACT_INPUT, options),
    getRouteWithQuotesExactOut: (routes, options) => quote(routes, TradeType.EXACT_OUTPUT, options),
  }
}
