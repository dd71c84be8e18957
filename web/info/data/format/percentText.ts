/** A fee tier (hundredths of a basis point) as a percentage: 2500 → "0.25%". */
export const feeTierPercent = (feeTier: number): string => `${feeTier / 10_000}%`

/** A change as an arrow and its size: "↑1.23%", "↓0.50%", "-" when missing; in brackets when wrapped. */
export function percentChangeText(value: number | undefined | null, decimals = 2, wrap = false): string {
  if (value === undefined || value === null || !Number.isFinite(value)) return '-'
  const arrow = value > 0 ? '↑' : value < 0 ? '↓' : ''
  const text = `${arrow}${Math.abs(value).toFixed(decimals)}%`
  return wrap ? `(${text})` : text
}
