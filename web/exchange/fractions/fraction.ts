import { BigintIsh, Rounding } from '../constants'
import { NumberFormat, formatExactDecimal, formatSignificant } from '../utils/decimal'

const DEFAULT_FORMAT: NumberFormat = { groupSeparator: '' }

export type FractionLike = { numerator: bigint; denominator: bigint }

function toBigint(value: BigintIsh): bigint {
  return typeof value === 'bigint' ? value : BigInt(value)
}

/** Exact rational number; never reduced, so results are exact until formatted. */
export class Fraction {
  public readonly numerator: bigint
  public readonly denominator: bigint

  public constructor(numerator: BigintIsh, denominator: BigintIsh = 1n) {
    this.numerator = toBigint(numerator)
    this.denominator = toBigint(denominator)
  }

  public static tryParseFraction(value: BigintIsh | FractionLike): Fraction {
    if (value instanceof Fraction) return value
    if (typeof value === 'bigint' || typeof value === 'number' || typeof value === 'string') return new Fraction(value)
    if (value !== null && typeof value === 'object' && 'numerator' in value && 'denominator' in value) {
      return new Fraction(value.numerator, value.denominator)
    }
    throw new Error('Could not parse fraction')
  }

  /** Integer part, truncated toward zero. */
  public get quotient(): bigint {
    return this.numerator / this.denominator
  }

  public get remainder(): Fraction {
    return new Fraction(this.numerator % this.denominator, this.denominator)
  }

  public invert(): Fraction {
    return new Fraction(this.denominator, this.numerator)
  }

  public add(other: Fraction | BigintIsh): Fraction {
    const o = Fraction.tryParseFraction(other)
    if (this.denominator === o.denominator) return new Fraction(this.numerator + o.numerator, this.denominator)
    return new Fraction(this.numerator * o.denominator + o.numerator * this.denominator, this.denominator * o.denominator)
  }

  public subtract(other: Fraction | BigintIsh): Fraction {
    const o = Fraction.tryParseFraction(other)
    if (this.denominator === o.denominator) return new Fraction(this.numerator - o.numerator, this.denominator)
    return new Fraction(this.numerator * o.denominator - o.numerator * this.denominator, this.denominator * o.denominator)
  }

  public lessThan(other: Fraction | BigintIsh): boolean {
    const o = Fraction.tryParseFraction(other)
    return this.numerator * o.denominator < o.numerator * this.denominator
  }

  public equalTo(other: Fraction | BigintIsh): boolean {
    const o = Fraction.tryParseFraction(other)
    return this.numerator * o.denominator === o.numerator * this.denominator
  }

  public greaterThan(other: Fraction | BigintIsh): boolean {
    const o = Fraction.tryParseFraction(other)
    return this.numerator * o.denominator > o.numerator * this.denominator
  }

  public multiply(other: Fraction | BigintIsh): Fraction {
    const o = Fraction.tryParseFraction(other)
    return new Fraction(this.numerator * o.numerator, this.denominator * o.denominator)
  }

  public divide(other: Fraction | BigintIsh): Fraction {
    const o = Fraction.tryParseFraction(other)
    return new Fraction(this.numerator * o.denominator, this.denominator * o.numerator)
  }

  public toSignificant(significantDigits: number, format: NumberFormat = DEFAULT_FORMAT, rounding: Rounding = Rounding.ROUND_HALF_UP): string {
    if (!Number.isInteger(significantDigits)) throw new Error(`${significantDigits} is not an integer.`)
    if (!(significantDigits > 0)) throw new Error(`${significantDigits} is not positive.`)
    return formatSignificant(this.numerator, this.denominator, significantDigits, format, rounding)
  }

  public toFixed(decimalPlaces: number, format: NumberFormat = DEFAULT_FORMAT, rounding: Rounding = Rounding.ROUND_HALF_UP): string {
    if (!Number.isInteger(decimalPlaces)) throw new Error(`${decimalPlaces} is not an integer.`)
    if (decimalPlaces < 0) throw new Error(`${decimalPlaces} is negative.`)
    return formatExactDecimal(roundedDecimalText(this.numerator, this.denominator, decimalPlaces, rounding), decimalPlaces, format)
  }

  /** A plain fraction, dropping any subclass (currency, percent). */
  public get asFraction(): Fraction {
    return new Fraction(this.numerator, this.denominator)
  }
}

/** numerator/denominator rounded exactly to `places` decimals, as decimal text. */
function roundedDecimalText(numerator: bigint, denominator: bigint, places: number, rounding: Rounding): string {
  const scale = 10n ** BigInt(places)
  const negative = numerator < 0n !== denominator < 0n && numerator !== 0n
  const n = numerator < 0n ? -numerator : numerator
  const d = denominator < 0n ? -denominator : denominator
  let q = (n * scale) / d
  const r = (n * scale) % d
  if (r !== 0n && (rounding === Rounding.ROUND_UP || (rounding === Rounding.ROUND_HALF_UP && 2n * r >= d))) q += 1n
  let digits = q.toString()
  if (places > 0) {
    digits = digits.padStart(places + 1, '0')
    digits = `${digits.slice(0, -places)}.${digits.slice(-places)}`
  }
  return negative && q !== 0n ? `-${digits}` : digits
}
