import { formatDollarAmount } from '../format/formatDollarAmount'

/** The modal's price: "N/A" absent, "$0.00" zero, tiny prices by their first 4 significant digits, then by size. */
export function chartPriceText(value: number | undefined | null): string {
  if (value === undefined || value === null || !Number.isFinite(value)) return 'N/A'
  if (value === 0) return '$0.00'
  if (value < 0.0001) {
    const [mantissa, exponent] = value.toExponential(3).split('e')
    const zeros = -Number(exponent) - 1
    return `$0.${'0'.repeat(Math.max(0, zeros))}${mantissa.replace('.', '')}`
  }
  if (value < 0.01) return `$${value.toFixed(6)}`
  if (value < 1) return `$${value.toFixed(4)}`
  return formatDollarAmount(value)
}

export const CHANGE_UP = '#06b951'
export const CHANGE_DOWN = '#FF4747'
export const CHANGE_FLAT = '#949191d8'

/** The 24-hour change as "+1.23%" / "-1.23%" / "0.00%" with its colour. */
export function changeText(change: number | undefined | null): { text: string; colour: string } {
  const value = typeof change === 'number' && Number.isFinite(change) ? change : 0
  const colour = value > 0 ? CHANGE_UP : value < 0 ? CHANGE_DOWN : CHANGE_FLAT
  return { text: `${value > 0 ? '+' : ''}${value.toFixed(2)}%`, colour }
}

/** A colour "#rrggbb" at the given opacity, for the area's fill. */
export function withOpacity(colour: string, opacity: number): string {
  const hex = colour.replace('#', '').slice(0, 6)
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16))
  return `rgba(${r}, ${g}, ${b}, ${opacity})`
}
