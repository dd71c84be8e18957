import { percentChangeText } from '../data'

/** A change as an arrow and its size: green when not negative, the warning colour when negative. */
export function Percent({ value, decimals = 2, wrap = false }: { value: number | undefined | null; decimals?: number; wrap?: boolean }) {
  const text = percentChangeText(value, decimals, wrap)
  if (text === '-') return <span>-</span>
  const colour = (value as number) < 0 ? 'var(--colors-failure)' : 'var(--colors-success)'
  return <span style={{ color: colour, fontWeight: 600 }}>{text}</span>
}
