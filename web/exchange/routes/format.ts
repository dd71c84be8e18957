import type { Currency } from '../currency/baseCurrency'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Fraction } from '../fractions/fraction'
import type { Price } from '../fractions/price'

function formatFraction(fraction: Fraction | undefined, digits = 6): string | undefined {
  if (!fraction || fraction.denominator === 0n) return undefined
  if (fraction.greaterThan(10n ** BigInt(digits))) return fraction.toFixed(0)
  return fraction.toSignificant(digits)
}

/** Human value of an amount: whole units above 10^digits, else `digits` significant digits. */
export function formatAmount(amount: CurrencyAmount<Currency> | undefined, digits = 6): string | undefined {
  if (!amount) return undefined
  return formatFraction(amount.asFraction.divide(10n ** BigInt(amount.currency.decimals)), digits)
}

export function formatPrice(price: Price<Currency, Currency> | undefined, digits?: number): string | undefined {
  if (!price) return undefined
  return formatFraction(price.asFraction.multiply(price.scalar), digits)
}

/** "<price> OUT / IN" (or inverted); never throws, an unformattable price gives "". */
export function formatExecutionPrice(
  price: Price<Currency, Currency> | undefined,
  inputAmount: CurrencyAmount<Currency> | undefined,
  outputAmount: CurrencyAmount<Currency> | undefined,
  inverted?: boolean,
): string {
  try {
    if (!price || !inputAmount || !outputAmount) return ''
    const text = formatPrice(inverted ? price.invert() : price, 6)
    // a zero price has no inverse; show nothing rather than "undefined"
    if (text === undefined) return ''
    return inverted
      ? `${text} ${inputAmount.currency.symbol} / ${outputAmount.currency.symbol}`
      : `${text} ${outputAmount.currency.symbol} / ${inputAmount.currency.symbol}`
  } catch {
    return ''
  }
}

export function parseNumberToFraction(num: number, precision = 6): Fraction | undefined {
  if (typeof num !== 'number' || !Number.isFinite(num)) return undefined
  const scale = 10 ** precision
  return new Fraction(BigInt(Math.floor(num * scale)), BigInt(scale))
}

const DECIMAL_TEXT = /^(-?)(\d*)(?:\.(\d*))?$/

/** Decimal text to raw units; digits beyond the currency's decimals round half up (away from zero). */
function parseDecimalToRaw(text: string, decimals: number): bigint {
  const match = DECIMAL_TEXT.exec(text)
  if (!match || (match[2] === '' && (match[3] ?? '') === '')) throw new Error('not a decimal number')
  const [, sign, integer, fraction = ''] = match
  let raw = BigInt(`${integer || '0'}${fraction.slice(0, decimals).padEnd(decimals, '0')}`)
  if (fraction.length > decimals && fraction.charCodeAt(decimals) >= 53 /* '5' */) raw += 1n
  return sign ? -raw : raw
}

/** Raw amount for typed text, or nothing when the text is empty, zero or not a number. */
export function tryParseAmount<T extends Currency>(value?: string, currency?: T): CurrencyAmount<T> | undefined {
  if (!value || !currency) return undefined
  try {
    const raw = parseDecimalToRaw(value, currency.decimals)
    if (raw !== 0n) return CurrencyAmount.fromRawAmount(currency, raw)
  } catch (error) {
    // the user is still typing; only a debug trace is useful
    console.debug(`Failed to parse input amount: "${value}"`, error)
  }
  return undefined
}
