import { createChart, CrosshairMode, LineStyle, type IChartApi, type UTCTimestamp } from 'lightweight-charts'
import { useEffect, useRef } from 'react'
import type { PriceCandle } from '../data'
import { Skeleton } from '../ui/primitives'
import { candleAxisLabel } from './chartDates'
import type { HoverHandlers } from './chartTypes'

const UP = '#00a050'
const DOWN = '#ED4B9E33'

/** Hourly candles; hovering reports the candle's opening price and its time. */
export default function CandleChart({
  data,
  isDark,
  height = 250,
  setHoverValue,
  setHoverDate,
}: { data: PriceCandle[]; isDark: boolean; height?: number } & HoverHandlers) {
  const container = useRef<HTMLDivElement>(null)
  const handlers = useRef({ setHoverValue, setHoverDate })
  handlers.current = { setHoverValue, setHoverDate }

  useEffect(() => {
    const element = container.current
    if (!element || data.length === 0) return undefined
    const width = () => Math.max(0, (element.parentElement?.clientWidth ?? element.clientWidth) - 32)
    const chart: IChartApi = createChart(element, {
      width: width(),
      height,
      layout: { background: { color: 'transparent' }, textColor: isDark ? '#F4EEFF' : '#280D5F' },
      grid: { horzLines: { visible: false }, vertLines: { visible: false } },
      rightPriceScale: { borderVisible: false },
      timeScale: { borderVisible: false, timeVisible: true, secondsVisible: false, tickMarkFormatter: (time: UTCTimestamp) => candleAxisLabel(time) },
      localization: { priceFormatter: (price: number) => price.toFixed(7), timeFormatter: (time: UTCTimestamp) => candleAxisLabel(time) },
      crosshair: { mode: CrosshairMode.Normal, vertLine: { style: LineStyle.Dashed, labelVisible: false }, horzLine: { visible: false, labelVisible: false } },
    })
    const series = chart.addCandlestickSeries({
      upColor: UP,
      downColor: DOWN,
      borderUpColor: UP,
      borderDownColor: DOWN,
      wickUpColor: UP,
      wickDownColor: DOWN,
      priceFormat: { type: 'price', precision: 7, minMove: 0.0000001 },
    })
    // the time scale needs strictly increasing times: keep the last candle of any repeated time
    const byTime = new Map<number, PriceCandle>()
    for (const c of data) byTime.set(Math.floor(c.time), c)
    series.setData([...byTime.values()].sort((a, b) => a.time - b.time).map((c) => ({ ...c, time: Math.floor(c.time) as UTCTimestamp })))
    chart.timeScale().fitContent()
    chart.subscribeCrosshairMove((param) => {
      const candle = param.time === undefined ? undefined : (param.seriesData.get(series) as { open?: number } | undefined)
      handlers.current.setHoverValue(candle?.open)
      handlers.current.setHoverDate(candle ? (param.time as number) : undefined)
    })
    const resize = () => chart.applyOptions({ width: width() })
    window.addEventListener('resize', resize)
    return () => {
      window.removeEventListener('resize', resize)
      chart.remove()
    }
  }, [data, height, isDark])

  if (data.length === 0) return <Skeleton $height={height} data-testid="chart-empty" />
  return <div ref={container} data-testid="candle-chart" />
}
