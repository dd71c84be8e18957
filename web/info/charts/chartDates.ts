import dayjs from 'dayjs'
import utc from 'dayjs/plugin/utc'

dayjs.extend(utc)

export const dayOfMonth = (unix: number) => dayjs.unix(unix).utc().format('DD')
export const monthName = (unix: number) => dayjs.unix(unix).utc().format('MMM')
export const longDate = (unix: number) => dayjs.unix(unix).utc().format('MMM D, YYYY')
export const candleLabel = (unix: number) => `${dayjs.unix(unix).utc().format('MMM D, YYYY h:mm A')} (UTC)`
export const candleAxisLabel = (unix: number) => dayjs.unix(unix).utc().format('MM/DD h:mm A')

/** A weekly or monthly bar's label: its date to one week or month later, never past today. */
export function rangeLabel(unix: number, window: 'weekly' | 'monthly', nowUnix: number): string {
  const start = dayjs.unix(unix).utc()
  const end = start.add(1, window === 'weekly' ? 'week' : 'month')
  const capped = end.unix() > nowUnix ? dayjs.unix(nowUnix).utc() : end
  return `${start.format('MMM D')} - ${capped.format('MMM D, YYYY')}`
}
