import { formatDollarAmount } from '../data'
import { longDate } from './chartDates'

/** The value above a chart (hovered, else the default) and its date label. */
export function ChartHeader({ title, value, dateLabel }: { title?: string; value: number | undefined; dateLabel: string }) {
  return (
    <div style={{ marginBottom: 8 }}>
      {title && <div style={{ color: 'var(--colors-textSubtle)', fontWeight: 600 }}>{title}</div>}
      <div style={{ fontSize: 24, fontWeight: 600 }} data-testid={title ? `chart-value-${title}` : 'chart-value'}>
        {value === undefined ? '-' : formatDollarAmount(value, 2, true)}
      </div>
      <div style={{ fontSize: 12, color: 'var(--colors-textSubtle)' }}>{dateLabel}</div>
    </div>
  )
}

export const utcDateLabel = (unix: number | undefined, nowUnix: number) => `${longDate(unix ?? nowUnix)} (UTC)`
