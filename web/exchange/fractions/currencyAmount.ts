import { BigintIsh, MaxUint256, Rounding } from '../constants'
import type { Currency } from '../currency/baseCurrency'
import type { Token } from '../currency/token'
import { invariant } from '../errors'
import { NumberFormat, formatExactDecimal } from '../utils/decimal'
import { Fraction } from './fraction'

const tenPowCache: bigint[] = []
function tenPow(decimals: number): bigint {
  return (tenPowCache[decimals] ??= 10n ** BigInt(decimals))
}

/** Raw units of a currency as an exact fraction; the integer part never exceeds 2^256 − 1. */
export class CurrencyAmount<T extends Currency = Currency> extends Fraction {
  public readonly currency: T
  public readonly decimalScale: bigint

  protected constructor(currency: T, numerator: BigintIsh, denominator?: BigintIsh) {
    super(numerator, denominator)
    invariant(this.denominator !== 0n, 'AMOUNT')
    invariant(this.quotient <= MaxUint256, 'AMOUNT')
    this.currency = currency
    this.decimalScale = tenPow(currency.decimals)
  }

  public static fromRawAmount<T extends Currency>(currency: T, rawAmount: BigintIsh): CurrencyAmount<T> {
    return new CurrencyAmount(currency, rawAmount)
  }

  public static fromFractionalAmount<T extends Currency>(currency: T, numerator: BigintIsh, denominator: BigintIsh): CurrencyAmount<T> {
    return new CurrencyAmount(currency, numerator, denominator)
  }

  public add(other: CurrencyAmount<T>): CurrencyAmount<T> {
    invariant(this.currency.equals(other.currency), 'CURRENCY')
    const sum = super.add(other)
    return new CurrencyAmount(this.currency, sum.numerator, sum.denominator)
  }

  public subtract(other: CurrencyAmount<T>): CurrencyAmount<T> {
    invariant(this.currency.equals(other.currency), 'CURRENCY')
    const difference = super.subtract(other)
    return new CurrencyAmount(this.currency, difference.numerator, difference.denominator)
  }

  public multiply(other: Fraction | BigintIsh): CurrencyAmount<T> {
    const product = super.multiply(other)
    return new CurrencyAmount(this.currency, product.numerator, product.denominator)
  }

  public divide(other: Fraction | BigintIsh): CurrencyAmount<T> {
    const quotient = super.divide(other)
    return new CurrencyAmount(this.currency, quotient.numerator, quotient.denominator)
  }

  public toSignificant(significantDigits = 6, format?: NumberFormat, rounding: Rounding = Rounding.ROUND_DOWN): string {
    return super.divide(this.decimalScale).toSignificant(significantDigits, format, rounding)
  }

  public toFixed(decimalPlaces: number = this.currency.decimals, format?: NumberFormat, rounding: Rounding = Rounding.ROUND_DOWN): string {
    invariant(decimalPlaces <= this.currency.decimals, 'DECIMALS')
    return super.divide(this.decimalScale).toFixed(decimalPlaces, format, rounding)
  }

  /** The exact value of the whole raw units, without trailing zeros. */
  public toExact(format: NumberFormat = { groupSeparator: '' }): string {
    const raw = this.quotient
    const negative = raw < 0n
    const magnitude = negative ? -raw : raw
    const decimals = this.currency.decimals
    let text = magnitude.toString()
    let places = 0
    if (decimals > 0) {
      text = text.padStart(decimals + 1, '0')
      const fraction = text.slice(-decimals).replace(/0+$/, '')
      places = fraction.length
      text = fraction ? `${text.slice(0, -decimals)}.${fraction}` : text.slice(0, -decimals)
    }
    return formatExactDecimal(negative ? `-${text}` : text, places, format)
  }

  /** A native amount in the wrapped token; token amounts are returned as they are. */
  public get wrapped(): CurrencyAmount<Token> {
    if (this.currency.isToken) return this as unknown as CurrencyAmount<Token>
    return CurrencyAmount.fromFractionalAmount(this.currency.wrapped, this.numerator, this.denominator)
  }
}
