import { useEffect, useRef } from 'react'
import type { ChartPoint } from '../prices/dexscreener/chartPoints'
import { withOpacity } from './chartTexts'

const HEIGHT = 90

/**
 * The 24-hour area chart. The chart library is loaded when the chart first
 * shows, so it stays out of the pages' first load.
 */
export function AreaChart24h({ points, colour, onHover }: { points: ChartPoint[]; colour: string; onHover: (point: ChartPoint | undefined) => void }) {
  const box = useRef<HTMLDivElement>(null)
  const hover = useRef(onHover)
  hover.current = onHover

  useEffect(() => {
    let disposed = false
    let remove: (() => void) | undefined
    void import('lightweight-charts').then(({ createChart, LineStyle }) => {
      if (disposed || !box.current) return
      const chart = createChart(box.current, {
        height: HEIGHT,
        autoSize: true,
        layout: { background: { color: 'transparent' }, textColor: 'transparent' },
        grid: { vertLines: { visible: false }, horzLines: { visible: false } },
        rightPriceScale: { visible: false },
        leftPriceScale: { visible: false },
        timeScale: { visible: false, borderVisible: false, fixLeftEdge: true, fixRightEdge: true },
        crosshair: {
          vertLine: { width: 2, color: '#505050', style: LineStyle.Solid, labelVisible: false },
          horzLine: { width: 2, color: '#505050', style: LineStyle.Solid, labelVisible: false },
        },
        handleScroll: false,
        handleScale: false,
      })
      const series = chart.addAreaSeries({
        lineColor: colour,
        lineWidth: 2,
        topColor: withOpacity(colour, 0.36),
        bottomColor: 'rgba(0, 0, 0, 0)',
        priceLineVisible: false,
        lastValueVisible: false,
      })
      series.setData(points.map((p) => ({ time: p.time as never, value: p.value })))
      chart.timeScale().fitContent()
      chart.subscribeCrosshairMove((param) => {
        const data = param.time === undefined ? undefined : (param.seriesData.get(series) as { value?: number } | undefined)
        hover.current(data?.value === undefined ? undefined : { time: Number(param.time), value: data.value })
      })
      remove = () => chart.remove()
    })
    return () => {
      disposed = true
      remove?.()
    }
  }, [points, colour])

  return (
    <div style={{ minHeight: 100 }}>
      <div ref={box} data-testid="price-chart" style={{ width: '100%', height: HEIGHT }} />
    </div>
  )
}
