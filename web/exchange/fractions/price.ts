import { BigintIsh, Rounding } from '../constants'
import type { Currency } from '../currency/baseCurrency'
import { invariant } from '../errors'
import { NumberFormat } from '../utils/decimal'
import { CurrencyAmount } from './currencyAmount'
import { Fraction } from './fraction'

type PriceArgs<TBase extends Currency, TQuote extends Currency> =
  | [baseCurrency: TBase, quoteCurrency: TQuote, denominator: BigintIsh, numerator: BigintIsh]
  | [{ baseAmount: CurrencyAmount<TBase>; quoteAmount: CurrencyAmount<TQuote> }]

/** Raw quote units per raw base unit; `scalar` turns it into the human price. */
export class Price<TBase extends Currency = Currency, TQuote extends Currency = Currency> extends Fraction {
  public readonly baseCurrency: TBase
  public readonly quoteCurrency: TQuote
  public readonly scalar: Fraction

  public constructor(...args: PriceArgs<TBase, TQuote>) {
    let baseCurrency: TBase
    let quoteCurrency: TQuote
    let denominator: BigintIsh
    let numerator: BigintIsh
    if (args.length === 4) {
      ;[baseCurrency, quoteCurrency, denominator, numerator] = args
    } else {
      const { baseAmount, quoteAmount } = args[0]
      const result = quoteAmount.divide(baseAmount)
      ;[baseCurrency, quoteCurrency, denominator, numerator] = [baseAmount.currency, quoteAmount.currency, result.denominator, result.numerator]
    }
    super(numerator, denominator)
    this.baseCurrency = baseCurrency
    this.quoteCurrency = quoteCurrency
    this.scalar = new Fraction(10n ** BigInt(baseCurrency.decimals), 10n ** BigInt(quoteCurrency.decimals))
  }

  public invert(): Price<TQuote, TBase> {
    return new Price(this.quoteCurrency, this.baseCurrency, this.numerator, this.denominator)
  }

  public multiply<TOther extends Currency>(other: Price<TQuote, TOther>): Price<TBase, TOther> {
    invariant(this.quoteCurrency.equals(other.baseCurrency), 'TOKEN')
    const fraction = super.multiply(other)
    return new Price(this.baseCurrency, other.quoteCurrency, fraction.denominator, fraction.numerator)
  }

  /** The value of a base-currency amount in the quote currency, exact. */
  public quote(currencyAmount: CurrencyAmount<TBase>): CurrencyAmount<TQuote> {
    invariant(currencyAmount.currency.equals(this.baseCurrency), 'TOKEN')
    const result = super.multiply(currencyAmount)
    return CurrencyAmount.fromFractionalAmount(this.quoteCurrency, result.numerator, result.denominator)
  }

  public get adjustedForDecimals(): Fraction {
    return super.multiply(this.scalar)
  }

  public toSignificant(significantDigits = 6, format?: NumberFormat, rounding: Rounding = Rounding.ROUND_HALF_UP): string {
    return this.adjustedForDecimals.toSignificant(significantDigits, format, rounding)
  }

  public toFixed(decimalPlaces = 4, format?: NumberFormat, rounding: Rounding = Rounding.ROUND_HALF_UP): string {
    return this.adjustedForDecimals.toFixed(decimalPlaces, format, rounding)
  }
}
