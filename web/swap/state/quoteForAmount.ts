import { Field, TradeType, type Currency, type CurrencyAmount, type Percent, type SmartTrade, type V1DirectTrade } from '../../exchange'

/** Whether the trade was found for exactly this typed amount (a trade kept from an earlier amount is not). */
export function quotesAmount(trade: SmartTrade | null | undefined, amount: CurrencyAmount<Currency> | undefined, isExactIn: boolean): trade is SmartTrade {
  if (!trade || !amount) return false
  const side = isExactIn ? trade.inputAmount : trade.outputAmount
  return side.quotient === amount.quotient && side.currency.equals(amount.currency)
}

type V1QuoteLike = Omit<V1DirectTrade, 'isV1' | 'priceImpact'> & { priceImpact?: Percent }

/**
 * The V1 quote as the V1 trade the panels and the V1 button use, only for the
 * amount typed now; a quote without a known impact cannot be weighed, so it
 * is not offered.
 */
export function v1TradeFor(
  quote: V1QuoteLike | null | undefined,
  amount: CurrencyAmount<Currency> | undefined,
): (V1DirectTrade & { tradeType: TradeType }) | undefined {
  if (!quote || !quote.priceImpact || !amount) return undefined
  if (quote.inputAmount.quotient !== amount.quotient || !quote.inputAmount.currency.equals(amount.currency)) return undefined
  return { ...quote, priceImpact: quote.priceImpact, isV1: true, tradeType: TradeType.EXACT_INPUT }
}

/** "Minimum received" / "Maximum sold" with the slippage-adjusted amount to 4 digits, or "-". */
export function slippageBoundText(tradeType: TradeType, adjusted: { [f in Field]?: CurrencyAmount<Currency> }): { label: string; value: string } {
  const exactIn = tradeType === TradeType.EXACT_INPUT
  const amount = exactIn ? adjusted[Field.OUTPUT] : adjusted[Field.INPUT]
  return { label: exactIn ? 'Minimum received' : 'Maximum sold', value: amount ? `${amount.toSignificant(4)} ${amount.currency.symbol}` : '-' }
}
