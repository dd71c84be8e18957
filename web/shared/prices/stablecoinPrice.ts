import { Price, computeTradePriceBreakdown, warningSeverity, type Currency, type SmartTrade, type Token } from '../../exchange'

/**
 * The currency's price in USDC from a trade that buys USDC with it; nothing
 * for a trade of other currencies, and, when asked, nothing for a trade whose
 * price impact without fee warns above severity 2.
 */
export function priceFromStablecoinTrade(
  currency: Currency,
  usdc: Token,
  trade: SmartTrade | undefined | null,
  hideIfPriceImpactTooHigh = false,
): Price<Currency, Token> | undefined {
  if (!trade) return undefined
  const { inputAmount, outputAmount } = trade
  if (!inputAmount.currency.wrapped.equals(currency.wrapped) || !outputAmount.currency.wrapped.equals(usdc)) return undefined
  if (inputAmount.quotient === 0n || outputAmount.quotient === 0n) return undefined
  if (hideIfPriceImpactTooHigh && warningSeverity(computeTradePriceBreakdown(trade).priceImpactWithoutFee) > 2) return undefined
  return new Price(currency, usdc, inputAmount.quotient, outputAmount.quotient)
}
