import { TradeType, type Currency, type CurrencyAmount } from '../../exchange'

const six = (amount: CurrencyAmount<Currency>) => amount.toSignificant(6)

/** The pending line of the transaction dialog. */
export function swappingText(input: CurrencyAmount<Currency>, output: CurrencyAmount<Currency>): string {
  return `Swapping ${six(input)} ${input.currency.symbol} for ${six(output)} ${output.currency.symbol}`
}

/** The estimate notice under the amounts: what the slippage bound guarantees. */
export function estimateNotice(tradeType: TradeType, slippageAdjusted: CurrencyAmount<Currency>): string {
  const amount = `${six(slippageAdjusted)} ${slippageAdjusted.currency.symbol}`
  return tradeType === TradeType.EXACT_INPUT
    ? `Output is estimated. You will receive at least ${amount} or the transaction will revert.`
    : `Input is estimated. You will sell at most ${amount} or the transaction will revert.`
}

/**
 * Whether an exact-output swap lacks input: the balance (less the native
 * reserve for the native currency) below the maximum input.
 */
export function lacksInputForExactOutput(
  tradeType: TradeType,
  spendable: CurrencyAmount<Currency> | undefined,
  maximumIn: CurrencyAmount<Currency> | undefined,
): boolean {
  return tradeType === TradeType.EXACT_OUTPUT && Boolean(spendable && maximumIn && spendable.lessThan(maximumIn))
}

export function confirmButtonText(severity: number, lacksInput: boolean): 'Swap Anyway' | 'Confirm Swap' {
  return severity > 2 || lacksInput ? 'Swap Anyway' : 'Confirm Swap'
}

/** The user's slippage in basis points as "0.50%". */
export function slippageText(bps: number): string {
  return `${(bps / 100).toFixed(2)}%`
}

type ComparableTrade = {
  tradeType: TradeType
  inputAmount: CurrencyAmount<Currency>
  outputAmount: CurrencyAmount<Currency>
}

/**
 * Whether the newest quote is not the trade the user reviewed: then the
 * "Price Updated" notice shows and confirming waits for "Accept", so the
 * transaction is always built from a trade the user saw.
 */
export function tradeChanged(confirmed: ComparableTrade | undefined, newest: ComparableTrade | undefined): boolean {
  if (!confirmed || !newest) return false
  return (
    confirmed.tradeType !== newest.tradeType ||
    !confirmed.inputAmount.currency.equals(newest.inputAmount.currency) ||
    !confirmed.outputAmount.currency.equals(newest.outputAmount.currency) ||
    confirmed.inputAmount.quotient !== newest.inputAmount.quotient ||
    confirmed.outputAmount.quotient !== newest.outputAmount.quotient
  )
}
