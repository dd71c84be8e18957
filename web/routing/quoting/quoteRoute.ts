import { CurrencyAmount, TradeType, type Currency } from '../../exchange'
import type { GasModel, RouteWithQuote, RouteWithoutQuote } from '../types'

/** A route with its raw quote, charged for gas: gas lowers an exact-input quote and raises an exact-output one. */
export function withGasAdjustedQuote(
  route: RouteWithoutQuote,
  rawQuote: bigint,
  tradeType: TradeType,
  gasModel: GasModel,
  initializedTickCrossedList: number[],
): RouteWithQuote {
  const quoteCurrency: Currency = tradeType === TradeType.EXACT_INPUT ? route.output : route.input
  const quote = CurrencyAmount.fromRawAmount(quoteCurrency, rawQuote)
  const { gasEstimate, gasCostInToken, gasCostInUSD } = gasModel.estimateGasCost(route, { initializedTickCrossedList })
  const cost = gasCostInToken.currency === quoteCurrency ? gasCostInToken : CurrencyAmount.fromRawAmount(quoteCurrency, gasCostInToken.quotient)
  const quoteAdjustedForGas = tradeType === TradeType.EXACT_INPUT ? quote.subtract(cost) : quote.add(cost)
  const { type, path, pools, input, output, amount, percent } = route
  return { type, path, pools, input, output, amount, percent, quote, quoteAdjustedForGas, gasEstimate, gasCostInToken: cost, gasCostInUSD }
}
