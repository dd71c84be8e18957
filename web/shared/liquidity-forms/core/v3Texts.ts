import type { Currency, CurrencyAmount, Price, Token } from '../../../exchange'
import { formatCurrencyAmount, formatRawAmount } from '../../liquidity'

type Amount = CurrencyAmount<Currency> | undefined

/**
 * The dialog's pending text of a concentrated deposit: "Supplying" and both amounts (4 significant
 * digits); out of range the word "and" goes and the locked side is left blank.
 */
export function v3SupplyingText(amountA: Amount, amountB: Amount, locked: { a: boolean; b: boolean }, outOfRange: boolean): string {
  const side = (amount: Amount, isLocked: boolean) => (isLocked ? '' : `${formatCurrencyAmount(amount, 4)} ${amount?.currency.symbol ?? ''}`)
  const parts = ['Supplying', side(amountA, locked.a), outOfRange ? '' : 'and', side(amountB, locked.b)]
  return parts.filter((p) => p !== '').join(' ')
}

/** The recorded summary of a concentrated add or increase: the verb, both raw amounts to 4 significant digits and symbols. */
export function v3Summary(verb: 'Add' | 'Increase', amountA: CurrencyAmount<Currency>, amountB: CurrencyAmount<Currency>): string {
  const text = (amount: CurrencyAmount<Currency>) =>
    `${formatRawAmount(amount.quotient.toString(), amount.currency.decimals, 4)} ${amount.currency.symbol ?? ''}`
  return `${verb} ${text(amountA)} and ${text(amountB)}`
}

/** A range bound's price text: "0" and "∞" at the tier's limits, else 5 significant digits. */
export function rangePriceText(price: Price<Token, Token> | undefined, atLimit: boolean, side: 'min' | 'max', significantDigits = 5): string {
  if (atLimit) return side === 'min' ? '0' : '∞'
  if (!price) return ''
  return price.toSignificant(significantDigits)
}

/** A symbol longer than 20 characters shows its first 4 and last 5 around "...". */
export function shortSymbol(symbol: string | undefined): string {
  if (!symbol) return 'Select'
  return symbol.length > 20 ? `${symbol.slice(0, 4)}...${symbol.slice(-5)}` : symbol
}
