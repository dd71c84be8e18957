import { BigintIsh, Rounding } from '../constants'
import { NumberFormat } from '../utils/decimal'
import { Fraction } from './fraction'

const ONE_HUNDRED = new Fraction(100n)

function toPercent(fraction: Fraction): Percent {
  return new Percent(fraction.numerator, fraction.denominator)
}

/** A fraction printed as a percentage; arithmetic keeps it a percent. */
export class Percent extends Fraction {
  public readonly isPercent = true as const

  public static toPercent(fraction: Fraction): Percent {
    return toPercent(fraction)
  }

  public add(other: Fraction | BigintIsh): Percent {
    return toPercent(super.add(other))
  }

  public subtract(other: Fraction | BigintIsh): Percent {
    return toPercent(super.subtract(other))
  }

  public multiply(other: Fraction | BigintIsh): Percent {
    return toPercent(super.multiply(other))
  }

  public divide(other: Fraction | BigintIsh): Percent {
    return toPercent(super.divide(other))
  }

  public toSignificant(significantDigits = 5, format?: NumberFormat, rounding?: Rounding): string {
    return super.multiply(ONE_HUNDRED).toSignificant(significantDigits, format, rounding)
  }

  public toFixed(decimalPlaces = 2, format?: NumberFormat, rounding?: Rounding): string {
    return super.multiply(ONE_HUNDRED).toFixed(decimalPlaces, format, rounding)
  }
}
