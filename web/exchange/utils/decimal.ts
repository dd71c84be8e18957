import _Decimal from 'decimal.js-light'
import toFormat from 'toformat'
import { Rounding } from '../constants'

export type NumberFormat = {
  decimalSeparator?: string
  groupSeparator?: string
  groupSize?: number
  secondaryGroupSize?: number
  fractionGroupSeparator?: string
  fractionGroupSize?: number
}

type FormattedDecimal = _Decimal & { toFormat(dp?: number | NumberFormat, rm?: number | NumberFormat, fmt?: NumberFormat): string }
type DecimalCtor = { new (value: string): FormattedDecimal; ROUND_DOWN: number; ROUND_HALF_UP: number; ROUND_UP: number }

toFormat(_Decimal)
const Decimal = _Decimal as unknown as DecimalCtor & typeof _Decimal

const decimalRounding: Record<Rounding, number> = {
  [Rounding.ROUND_DOWN]: Decimal.ROUND_DOWN,
  [Rounding.ROUND_HALF_UP]: Decimal.ROUND_HALF_UP,
  [Rounding.ROUND_UP]: Decimal.ROUND_UP,
}

// Clones share the prototype (and so toFormat); one per precision and rounding keeps the global untouched.
const contexts = new Map<string, DecimalCtor>()
function decimalContext(precision: number, rounding: Rounding): DecimalCtor {
  const key = `${precision}:${rounding}`
  let ctor = contexts.get(key)
  if (!ctor) {
    ctor = Decimal.clone({ precision, rounding: decimalRounding[rounding] }) as unknown as DecimalCtor
    contexts.set(key, ctor)
  }
  return ctor
}

export function formatSignificant(numerator: bigint, denominator: bigint, digits: number, format: NumberFormat, rounding: Rounding): string {
  const Ctor = decimalContext(digits + 1, rounding)
  const quotient = (new Ctor(numerator.toString()).div(denominator.toString()) as FormattedDecimal).toSignificantDigits(digits) as FormattedDecimal
  return quotient.toFormat(quotient.decimalPlaces(), format)
}

/** Formats an exact decimal text (no rounding happens: it already has the wanted places). */
export function formatExactDecimal(text: string, places: number, format: NumberFormat): string {
  return new Decimal(text).toFormat(places, format)
}
