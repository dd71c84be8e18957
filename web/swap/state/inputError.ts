import type { Currency, CurrencyAmount } from '../../exchange'

/**
 * The smart path's input error. The first text found stays, except that a
 * balance below the slippage-adjusted maximum input always wins.
 */
export function swapInputError(args: {
  account: string | null | undefined
  parsedAmount: CurrencyAmount<Currency> | undefined
  inputCurrency: Currency | undefined
  outputCurrency: Currency | undefined
  /** Contract addresses no swap may pay out to, and the tokens on the trade's routes. */
  blockedRecipients: string[]
  inputBalance: CurrencyAmount<Currency> | undefined
  maximumAmountIn: CurrencyAmount<Currency> | undefined
}): string | undefined {
  let error: string | undefined
  if (!args.account) error = 'Connect Wallet'
  if (!args.parsedAmount) error ??= 'Enter an amount'
  if (!args.inputCurrency || !args.outputCurrency) error ??= 'Select a token'
  const account = args.account?.toLowerCase()
  if (account && args.blockedRecipients.some((a) => a.toLowerCase() === account)) error ??= 'Invalid recipient'
  if (args.inputBalance && args.maximumAmountIn && args.inputBalance.lessThan(args.maximumAmountIn)) {
    error = `Insufficient ${args.maximumAmountIn.currency.symbol} balance`
  }
  return error
}
