import Decimal from 'decimal.js-light'

// Raw amounts reach 10^30 and prices go down to 10^-12; fifty significant
// digits keep every product and quotient of them exact for display.
export const FarmDecimal = Decimal.clone({ precision: 50, rounding: Decimal.ROUND_HALF_UP })
export type FarmDecimal = InstanceType<typeof FarmDecimal>

export const ZERO = new FarmDecimal(0)

/** A decimal from a decimal, text, number or bigint; null for anything that is not a finite number. */
export function toDecimal(value: unknown): FarmDecimal | null {
  if (value instanceof FarmDecimal) return value
  if (typeof value === 'bigint') return new FarmDecimal(value.toString())
  if (typeof value === 'number') return Number.isFinite(value) ? new FarmDecimal(value) : null
  if (typeof value !== 'string' || value.trim() === '') return null
  try {
    return new FarmDecimal(value.trim())
  } catch {
    return null
  }
}

/** `a ÷ b`, or zero when b is zero: a price that cannot be derived counts as none. */
export function divOrZero(a: FarmDecimal, b: FarmDecimal): FarmDecimal {
  return b.isZero() ? ZERO : a.div(b)
}

/** 10^decimals as a decimal. */
export function unitOf(decimals: number): FarmDecimal {
  return new FarmDecimal(10).pow(decimals)
}
