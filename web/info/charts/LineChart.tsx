import { Area, AreaChart, ResponsiveContainer, XAxis } from 'recharts'
import { Skeleton } from '../ui/primitives'
import { dayOfMonth } from './chartDates'
import { rechartsHover, type ChartPoint, type HoverHandlers } from './chartTypes'

/** Area under a monotone line; hovering reports the point, leaving clears it. */
export default function LineChart({
  data,
  color,
  height = 250,
  setHoverValue,
  setHoverDate,
}: { data: ChartPoint[]; color: string; height?: number } & HoverHandlers) {
  if (data.length === 0) return <Skeleton $height={height} data-testid="chart-empty" />
  const gradient = `info-line-${color.replace('#', '')}`
  return (
    <ResponsiveContainer width="100%" height={height}>
      <AreaChart data={data} margin={{ top: 5, right: 0, left: 0, bottom: 5 }} {...rechartsHover({ setHoverValue, setHoverDate })}>
        <defs>
          <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
            <stop offset="5%" stopColor={color} stopOpacity={0.36} />
            <stop offset="100%" stopColor={color} stopOpacity={0} />
          </linearGradient>
        </defs>
        <XAxis dataKey="time" axisLine={false} tickLine={false} tickFormatter={dayOfMonth} minTickGap={10} stroke="currentColor" />
        <Area dataKey="value" type="monotone" stroke={color} fill={`url(#${gradient})`} strokeWidth={2} isAnimationActive={false} />
      </AreaChart>
    </ResponsiveContainer>
  )
}
