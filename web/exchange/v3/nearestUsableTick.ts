import { invariant } from '../errors'
import { MAX_TICK, MIN_TICK } from './internalConstants'

/** The closest multiple of the spacing (halves round up) that stays within the tick bounds. */
export function nearestUsableTick(tick: number, tickSpacing: number): number {
  invariant(Number.isInteger(tick) && Number.isInteger(tickSpacing), 'INTEGERS')
  invariant(tickSpacing > 0, 'TICK_SPACING')
  invariant(tick >= MIN_TICK && tick <= MAX_TICK, 'TICK_BOUND')
  const rounded = Math.round(tick / tickSpacing) * tickSpacing
  if (rounded < MIN_TICK) return rounded + tickSpacing
  if (rounded > MAX_TICK) return rounded - tickSpacing
  // Math.round gives −0 for small negatives
  return rounded === 0 ? 0 : rounded
}
