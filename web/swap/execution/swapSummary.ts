import { TradeType, formatAmount, type Currency, type CurrencyAmount } from '../../exchange'

export interface SwapSummary {
  /** What the transaction list shows. */
  text: string
  /** The same, as a translatable template with its data. */
  translatableText: string
  data: Record<string, string>
}

/** "0x1234...abcd": the first 4 and last 4 characters. */
export function shortRecipient(address: string): string {
  return `${address.slice(0, 4)}...${address.slice(-4)}`
}

/**
 * The list entry of a smart swap: the exact side shows the trade amount, the
 * other side its slippage bound ("max." sold or "min." received).
 */
export function smartSwapSummary(args: {
  tradeType: TradeType
  inputAmount: CurrencyAmount<Currency>
  outputAmount: CurrencyAmount<Currency>
  maximumIn: CurrencyAmount<Currency>
  minimumOut: CurrencyAmount<Currency>
  recipient: string
  account: string
}): SwapSummary {
  const exactIn = args.tradeType === TradeType.EXACT_INPUT
  const inputAmount = formatAmount(exactIn ? args.inputAmount : args.maximumIn, 3) ?? ''
  const outputAmount = formatAmount(exactIn ? args.minimumOut : args.outputAmount, 3) ?? ''
  const inputSymbol = args.inputAmount.currency.symbol ?? ''
  const outputSymbol = args.outputAmount.currency.symbol ?? ''
  const toOther = args.recipient.toLowerCase() !== args.account.toLowerCase()
  const base = exactIn
    ? 'Swap %inputAmount% %inputSymbol% for min. %outputAmount% %outputSymbol%'
    : 'Swap max. %inputAmount% %inputSymbol% for %outputAmount% %outputSymbol%'
  const translatableText = toOther ? `${base} to %recipientAddress%` : base
  const data: Record<string, string> = { inputAmount, inputSymbol, outputAmount, outputSymbol }
  if (toOther) data.recipientAddress = shortRecipient(args.recipient)
  return { text: fillTemplate(translatableText, data), translatableText, data }
}

/** Replaces each %key% by its value; unknown keys stay as written. */
export function fillTemplate(template: string, data: Record<string, string>): string {
  return template.replace(/%(\w+)%/g, (whole, key: string) => (key in data ? data[key] : whole))
}
