import { Bar, BarChart as Bars, ResponsiveContainer, XAxis } from 'recharts'
import { Skeleton } from '../ui/primitives'
import { dayOfMonth, monthName } from './chartDates'
import { rechartsHover, type ChartPoint, type HoverHandlers } from './chartTypes'

/** Bars with rounded corners; hovering reports the bar, leaving clears it. */
export default function BarChart({
  data,
  color,
  monthly = false,
  height = 250,
  setHoverValue,
  setHoverDate,
}: { data: ChartPoint[]; color: string; monthly?: boolean; height?: number } & HoverHandlers) {
  if (data.length === 0) return <Skeleton $height={height} data-testid="chart-empty" />
  return (
    <ResponsiveContainer width="100%" height={height}>
      <Bars data={data} margin={{ top: 5, right: 0, left: 0, bottom: 5 }} {...rechartsHover({ setHoverValue, setHoverDate })}>
        <XAxis dataKey="time" axisLine={false} tickLine={false} tickFormatter={monthly ? monthName : dayOfMonth} minTickGap={10} stroke="currentColor" />
        <Bar dataKey="value" fill={color} radius={[2, 2, 2, 2]} isAnimationActive={false} />
      </Bars>
    </ResponsiveContainer>
  )
}
