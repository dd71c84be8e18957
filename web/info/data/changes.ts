/** (a − b) / b × 100 when both are present and the result is finite, else 0. */
export function percentChange(value: number | undefined, reference: number | undefined): number {
  if (value === undefined || reference === undefined) return 0
  const change = ((value - reference) / reference) * 100
  return Number.isFinite(change) ? change : 0
}

/**
 * The figure of the last period from running totals, and its change against the period
 * before. Without both past totals the figure is the current total and the change 0.
 */
export function periodFigure(now: number, oneAgo: number | undefined, twoAgo: number | undefined): [number, number] {
  if (oneAgo === undefined || twoAgo === undefined) return [now, 0]
  const current = now - oneAgo
  return [current, percentChange(current, oneAgo - twoAgo)]
}

/** A running total's growth since a past state, or the total itself when that state is missing. */
export const sinceThen = (now: number, then: number | undefined): number => (then === undefined ? now : now - then)

/** Locked-value change against a past value; a past value of 0 is taken as 1 so a new pool shows growth, not nothing. */
export function tvlChange(now: number, oneDay: number | undefined): number {
  if (oneDay === undefined) return 0
  const change = ((now - oneDay) / (oneDay === 0 ? 1 : oneDay)) * 100
  return Number.isFinite(change) ? change : 0
}

/**
 * Like `periodFigure`, but the period's figure still counts from the one-day-old total when
 * only the older one is missing (the overview's rule).
 */
export function protocolPeriodFigure(now: number, oneAgo: number | undefined, twoAgo: number | undefined): [number, number] {
  const current = sinceThen(now, oneAgo)
  if (oneAgo === undefined || twoAgo === undefined) return [current, 0]
  return [current, percentChange(current, oneAgo - twoAgo)]
}
