import type { PoolChartDay, TokenChartDay } from '../data'
import type { ChartPoint } from '../charts/chartTypes'

type Day = PoolChartDay | TokenChartDay
export const seriesOf = <D extends Day>(days: readonly D[] | null | undefined, pick: (d: D) => number): ChartPoint[] =>
  (days ?? []).map((d) => ({ time: d.date, value: pick(d) }))
