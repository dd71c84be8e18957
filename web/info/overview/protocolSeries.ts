import { percentChange, type ProtocolChartDay, type VolumeBar } from '../data'
import type { ChartPoint } from '../charts/chartTypes'

export const tvlSeries = (days: readonly ProtocolChartDay[]): ChartPoint[] => days.map((d) => ({ time: d.date, value: d.tvlUSD }))
export const volumeSeries = (bars: readonly VolumeBar[]): ChartPoint[] => bars.map((b) => ({ time: b.time, value: b.value }))

/** The latest day's volume and its change against the day before (0 when it cannot be computed). */
export function latestDayVolume(days: readonly ProtocolChartDay[]): { volume: number | undefined; change: number } {
  const last = days[days.length - 1]
  return { volume: last?.volumeUSD, change: last ? percentChange(last.volumeUSD, days[days.length - 2]?.volumeUSD) : 0 }
}
