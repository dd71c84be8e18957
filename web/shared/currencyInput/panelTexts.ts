import type { Currency, CurrencyAmount, Token } from '../../exchange'

/** A symbol longer than 10 characters as its first 4, "..." and its last 5. */
export function shortSymbol(symbol: string | undefined): string {
  if (!symbol) return ''
  return symbol.length > 10 ? `${symbol.slice(0, 4)}...${symbol.slice(-5)}` : symbol
}

const GROUPED = { groupSeparator: ',' }

/**
 * The balance line's amount: 6 significant digits, then US-English grouping
 * with at most 6 decimals. Both cuts round down (exactly, never through a
 * float), so the line never shows more than is held.
 */
export function balanceText(balance: CurrencyAmount<Currency>): string {
  const significant = balance.toSignificant(6)
  const [integer, fraction = ''] = significant.split('.')
  const decimals = fraction.length > 6 ? balance.toFixed(6, GROUPED).replace(/\.?0+$/, '') : undefined
  if (decimals !== undefined) return decimals
  return `${integer.replace(/\B(?=(\d{3})+(?!\d))/g, ',')}${fraction ? `.${fraction}` : ''}`
}

/** "$" and a dollar value with 2 decimals (half up, exact) and US-English grouping. */
export function usdValueText(value: CurrencyAmount<Token>): string {
  return `$${value.asFraction.divide(10n ** BigInt(value.currency.decimals)).toFixed(2, GROUPED)}`
}
