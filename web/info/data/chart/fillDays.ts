import { ONE_DAY_SECONDS } from '../constants'

const dayNumber = (date: number) => Math.round(date / ONE_DAY_SECONDS)

/**
 * Keys day entries by day number and adds the days without an entry (the indexer writes
 * none on a day without trades) from the first entry up to one day before now, with zero
 * volume and the last known locked value. Gives the days sorted by date.
 */
export function fillMissingDays<T extends { date: number }>(entries: readonly T[], nowSeconds: number, emptyDay: (date: number, previous: T) => T): T[] {
  const sorted = [...entries].sort((a, b) => a.date - b.date)
  const byDay = new Map<number, T>()
  for (const entry of sorted) byDay.set(dayNumber(entry.date), entry)
  const first = sorted[0]
  if (first) {
    let previous = first
    for (let date = first.date; date < nowSeconds - ONE_DAY_SECONDS;) {
      date += ONE_DAY_SECONDS
      const day = dayNumber(date)
      const known = byDay.get(day)
      if (known) previous = known
      else byDay.set(day, emptyDay(date, previous))
    }
  }
  return [...byDay.values()].sort((a, b) => a.date - b.date)
}
