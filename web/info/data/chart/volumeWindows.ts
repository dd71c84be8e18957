import { ONE_DAY_SECONDS } from '../constants'

export type VolumeWindow = 'daily' | 'weekly' | 'monthly'

export interface VolumeBar {
  /** Unix seconds of the first day in the bar. */
  time: number
  value: number
}

const pad = (n: number) => String(n).padStart(2, '0')

/**
 * Weeks run Sunday to Saturday in UTC and are keyed by the date of their Sunday, so the days
 * at the end of December stay with their own week instead of joining the first week of the
 * same calendar year.
 */
function groupKey(date: number, window: VolumeWindow): string {
  const d = new Date(date * 1000)
  if (window === 'monthly') return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}`
  if (window === 'daily') return String(Math.floor(date / ONE_DAY_SECONDS))
  return String(Math.floor(date / ONE_DAY_SECONDS) - d.getUTCDay())
}

/** Daily volumes summed per day, week or month, in date order. */
export function groupVolume(days: readonly { date: number; volumeUSD: number }[], window: VolumeWindow): VolumeBar[] {
  const bars = new Map<string, VolumeBar>()
  for (const { date, volumeUSD } of [...days].sort((a, b) => a.date - b.date)) {
    const key = groupKey(date, window)
    const bar = bars.get(key)
    if (bar) bar.value += volumeUSD
    else bars.set(key, { time: date, value: volumeUSD })
  }
  return [...bars.values()]
}
