const formatters = new Map<string, Intl.NumberFormat>()

function formatter(compact: boolean, fractionDigits: number): Intl.NumberFormat {
  const key = `${compact}:${fractionDigits}`
  let f = formatters.get(key)
  if (!f) {
    f = new Intl.NumberFormat('en-US', {
      notation: compact ? 'compact' : 'standard',
      minimumFractionDigits: fractionDigits,
      maximumFractionDigits: fractionDigits,
    })
    formatters.set(key, f)
  }
  return f
}

/**
 * A dollar amount for figures and charts: "-" when absent (or not a finite number, which
 * an answer can carry), "$0.00" for zero or less, "<$0.001" for dust, else compact en-US
 * with 2 decimals above 1,000 and `digits` below.
 */
export function formatDollarAmount(value: number | undefined | null, digits = 2, compact = true): string {
  if (value === undefined || value === null || !Number.isFinite(value)) return '-'
  if (value <= 0) return '$0.00'
  if (value < 0.001 && digits <= 3) return '<$0.001'
  const fractionDigits = Math.min(20, Math.max(0, Math.trunc(value > 1000 ? 2 : digits)))
  return `$${formatter(compact, fractionDigits).format(value)}`
}
