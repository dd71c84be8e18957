export interface FormatAmountOptions {
  notation?: 'compact' | 'standard'
  displayThreshold?: number
  /** "enhanced" shows 3 decimals from 1 up; any precision also keeps values below 1 from the short form. */
  tokenPrecision?: 'normal' | 'enhanced'
  isInteger?: boolean
}

/** Values below 1: 9 decimals cut after the first two significant digits that follow the leading zeros. */
function shortFraction(value: number): string {
  const match = /^(-?\d+\.0*)(\d{0,2})/.exec(value.toFixed(9))
  return match ? match[1] + match[2] : value.toFixed(9)
}

/** An amount or price in the info tables and figures. */
export function formatAmount(
  value: number | undefined | null,
  { notation = 'compact', displayThreshold, tokenPrecision, isInteger }: FormatAmountOptions = {},
): string {
  if (value === 0) return isInteger ? '0' : '0.00'
  if (value === undefined || value === null || Number.isNaN(value)) return '-'
  if (!Number.isFinite(value)) return '∞'
  if (displayThreshold !== undefined && value < displayThreshold) return `<${displayThreshold}`
  if (value < 1 && !tokenPrecision) return shortFraction(value)
  const precision = value < 1 || tokenPrecision === 'enhanced' ? 3 : 2
  const digits = isInteger && value < 1000 ? 0 : precision
  return new Intl.NumberFormat('en-US', {
    notation: value < 10_000 ? 'standard' : notation,
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
    // grouping breaks up the digits of numbers too long for compact notation's units
    useGrouping: value < 1e18,
  }).format(value)
}
