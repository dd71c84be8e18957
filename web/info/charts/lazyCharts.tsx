import dynamic from 'next/dynamic'
import { Skeleton } from '../ui/primitives'

// The chart libraries load only when an info page draws a chart, never with the first load of other pages.
/** What a chart shows until its library has loaded. */
export const ChartPlaceholder = () => <Skeleton $height={250} />
const placeholder = ChartPlaceholder

export const LineChart = dynamic(() => import('./LineChart'), { ssr: false, loading: placeholder })
export const BarChart = dynamic(() => import('./BarChart'), { ssr: false, loading: placeholder })
export const CandleChart = dynamic(() => import('./CandleChart'), { ssr: false, loading: placeholder })
export const LiquidityDepthChart = dynamic(() => import('./LiquidityDepthChart'), { ssr: false, loading: placeholder })
