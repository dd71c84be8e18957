import { Fraction, type Currency, type CurrencyAmount, type Price } from '../../exchange'

const SMALLEST_SHOWN = new Fraction(1n, 10_000n)
const PLAIN = { groupSeparator: '' }

/** Rounded to the significant digits first (exactly), then grouped in the locale. */
function grouped(significantText: string, significantDigits: number, locale: string): string {
  return Number(significantText).toLocaleString(locale, { maximumSignificantDigits: significantDigits })
}

/** "-" for no amount, "0" for zero, "<0.0001" below that, else the rounded amount grouped in the locale. */
export function formatCurrencyAmount(amount: CurrencyAmount<Currency> | undefined | null, significantDigits: number, locale = 'en-US'): string {
  if (!amount) return '-'
  if (amount.quotient === 0n) return '0'
  const value = amount.asFraction.divide(10n ** BigInt(amount.currency.decimals))
  if (value.lessThan(SMALLEST_SHOWN)) return '<0.0001'
  return grouped(amount.toSignificant(significantDigits, PLAIN), significantDigits, locale)
}

/** "-" for no price, "<0.0001" below that, else the rounded price grouped in the locale. */
export function formatPrice(price: Price<Currency, Currency> | undefined | null, significantDigits: number, locale = 'en-US'): string {
  if (!price) return '-'
  if (price.adjustedForDecimals.lessThan(SMALLEST_SHOWN)) return '<0.0001'
  return grouped(price.toSignificant(significantDigits, PLAIN), significantDigits, locale)
}

/** A raw integer text over 10^decimals to the significant digits; text that is not a whole number gives "-". */
export function formatRawAmount(raw: string, decimals: number, significantDigits: number): string {
  if (typeof raw !== 'string' || !/^-?\d+$/.test(raw) || !Number.isInteger(decimals) || decimals < 0) return '-'
  return new Fraction(BigInt(raw), 10n ** BigInt(decimals)).toSignificant(significantDigits, PLAIN)
}
