import * as d3 from 'd3'
import { useCallback, useEffect, useMemo, useRef, useState } from 'react'
import type { Pool } from '../../exchange'
import type { ZoomLevels } from './core/feeTiers'
import { brushHandleLabel, liquidityChartData } from './core/tickChartData'
import { usePoolTicks } from './poolTicks'

const WIDTH = 400
const HEIGHT = 250
const MARGINS = { top: 10, right: 2, bottom: 20, left: 0 }
const INNER_W = WIDTH - MARGINS.left - MARGINS.right
const INNER_H = HEIGHT - MARGINS.top - MARGINS.bottom
const LABEL_MS = 1500

export type BrushMode = 'handle' | 'drag' | 'reset'

/** Applies a brush change to the range texts by the chart's rules: positive bounds, 6 decimals, and left < right together. */
export function brushToRange(
  domain: [number, number],
  mode: BrushMode | undefined,
  ticksAtLimit: { lower: boolean; upper: boolean },
  invertPrice: boolean,
): { left?: string; right?: string } {
  let [left, right] = domain
  if (left <= 0) left = 0.000001
  const [leftAtLimit, rightAtLimit] = invertPrice ? [ticksAtLimit.upper, ticksAtLimit.lower] : [ticksAtLimit.lower, ticksAtLimit.upper]
  const updateLeft = left > 0 && (!leftAtLimit || mode === 'handle' || mode === 'reset')
  const updateRight = right > 0 && right < 1e35 && (!rightAtLimit || mode === 'reset')
  if (updateLeft && updateRight) {
    return left < right ? { left: left.toFixed(6), right: right.toFixed(6) } : {}
  }
  if (updateLeft) return { left: left.toFixed(6) }
  if (updateRight) return { right: right.toFixed(6) }
  return {}
}

/**
 * The pool's liquidity by price with the chosen range as a brush: drag the range or its
 * handles, zoom with the wheel or the buttons; prices are in the base currency's terms.
 */
export function LiquidityChartRangeInput({
  pool,
  poolAddress,
  invertPrice,
  priceLower,
  priceUpper,
  ticksAtLimit,
  zoomLevels,
  hasCurrencies,
  onLeftRangeInput,
  onRightRangeInput,
  onBothRangeInput,
}: {
  pool?: Pool
  poolAddress?: string
  invertPrice: boolean
  priceLower?: number
  priceUpper?: number
  ticksAtLimit: { lower: boolean; upper: boolean }
  zoomLevels: ZoomLevels
  hasCurrencies: boolean
  onLeftRangeInput: (text: string) => void
  onRightRangeInput: (text: string) => void
  onBothRangeInput: (texts: { leftTypedValue: string; rightTypedValue: string }) => void
}) {
  // The address needs no chain read: the ticks are fetched while the pool itself is read.
  const ticks = usePoolTicks(hasCurrencies ? poolAddress : undefined)
  const current = pool ? Number((invertPrice ? pool.token1Price : pool.token0Price).toSignificant(8)) : undefined
  const series = useMemo(() => {
    if (!pool || !ticks.data) return undefined
    const points = liquidityChartData({
      ticks: ticks.data,
      token0: pool.token0,
      token1: pool.token1,
      tickCurrent: pool.tickCurrent,
      tickSpacing: pool.tickSpacing,
      liquidity: pool.liquidity,
    })
    if (!points) return undefined
    const mapped = points.map((p) => ({ x: invertPrice ? 1 / p.price0 : p.price0, y: p.activeLiquidity })).filter((p) => Number.isFinite(p.x))
    return mapped.sort((a, b) => a.x - b.x)
  }, [pool, ticks.data, invertPrice])

  // the chart's nodes exist only once there is a series to draw
  const hasSeries = series !== undefined
  const svgRef = useRef<SVGSVGElement>(null)
  const axisRef = useRef<SVGGElement>(null)
  const brushRef = useRef<SVGGElement>(null)
  const [transform, setTransform] = useState(d3.zoomIdentity)
  const [labelsVisible, setLabelsVisible] = useState(false)
  const zoomBehavior = useRef<d3.ZoomBehavior<SVGSVGElement, unknown>>()

  const xScale = useMemo(() => {
    const base = d3
      .scaleLinear()
      .domain([(current ?? 1) * zoomLevels.initialMin, (current ?? 1) * zoomLevels.initialMax])
      .range([0, INNER_W])
    return transform.rescaleX(base)
  }, [current, zoomLevels, transform])
  const yMax = series ? (d3.max(series, (d) => d.y) ?? 0) : 0
  const yScale = useMemo(() => d3.scaleLinear().domain([0, yMax]).range([INNER_H, 0]), [yMax])

  const showLabels = useCallback(() => {
    setLabelsVisible(true)
    const timer = setTimeout(() => setLabelsVisible(false), LABEL_MS)
    return () => clearTimeout(timer)
  }, [])

  const onBrush = useCallback(
    (domain: [number, number], mode: BrushMode | undefined) => {
      const { left, right } = brushToRange(domain, mode, ticksAtLimit, invertPrice)
      if (left !== undefined && right !== undefined) onBothRangeInput({ leftTypedValue: left, rightTypedValue: right })
      else if (left !== undefined) onLeftRangeInput(left)
      else if (right !== undefined) onRightRangeInput(right)
      showLabels()
    },
    [ticksAtLimit, invertPrice, onBothRangeInput, onLeftRangeInput, onRightRangeInput, showLabels],
  )

  // The form hands new handlers on every render (each block); the brush reads the latest
  // through a ref, so a render never rebuilds it, least of all in the middle of a drag.
  const onBrushRef = useRef(onBrush)
  onBrushRef.current = onBrush

  // zoom: wheel and drag on the chart, bounded by the tier's zoom levels
  useEffect(() => {
    const svg = svgRef.current
    if (!svg) return
    const zoom = d3
      .zoom<SVGSVGElement, unknown>()
      .scaleExtent([zoomLevels.min, zoomLevels.max])
      .extent([
        [0, 0],
        [WIDTH, HEIGHT],
      ])
      .filter((event: Event) => event.type === 'wheel')
      .on('zoom', (event: d3.D3ZoomEvent<SVGSVGElement, unknown>) => setTransform(event.transform))
    zoomBehavior.current = zoom
    d3.select(svg).call(zoom)
    return () => {
      d3.select(svg).on('.zoom', null)
    }
  }, [zoomLevels, hasSeries])

  useEffect(() => {
    if (axisRef.current) d3.select(axisRef.current).call(d3.axisBottom(xScale).ticks(6))
  }, [xScale])

  const [leftLimit, rightLimit] = invertPrice ? [ticksAtLimit.upper, ticksAtLimit.lower] : [ticksAtLimit.lower, ticksAtLimit.upper]
  const brush = useRef<d3.BrushBehavior<unknown>>()
  const dragging = useRef(false)
  // One brush per scale: a user's gesture writes the range back once, when it ends.
  useEffect(() => {
    if (!brushRef.current) return
    const behaviour = d3
      .brushX<unknown>()
      .extent([
        [0, 0],
        [INNER_W, INNER_H],
      ])
      .on('start', (event: d3.D3BrushEvent<unknown>) => {
        if (event.sourceEvent) dragging.current = true
      })
      .on('end', (event: d3.D3BrushEvent<unknown>) => {
        if (!event.sourceEvent) return
        dragging.current = false
        if (!event.selection) return
        const [x0, x1] = event.selection as [number, number]
        onBrushRef.current([xScale.invert(x0), xScale.invert(x1)], event.mode === 'drag' ? 'drag' : 'handle')
      })
    const selection = d3.select(brushRef.current)
    selection.call(behaviour)
    brush.current = behaviour
    return () => {
      selection.on('.brush', null)
      brush.current = undefined
    }
  }, [xScale, hasSeries])

  // the brush follows the typed range, except under the user's own gesture
  useEffect(() => {
    if (!brushRef.current || !brush.current || dragging.current) return
    if (priceLower === undefined || priceUpper === undefined) return
    const lo = leftLimit ? 0 : xScale(priceLower)
    const hi = rightLimit ? INNER_W : xScale(priceUpper)
    const clamp = (v: number) => Math.max(0, Math.min(INNER_W, v))
    if (Number.isFinite(lo) && Number.isFinite(hi) && clamp(hi) > clamp(lo)) brush.current.move(d3.select(brushRef.current), [clamp(lo), clamp(hi)])
  }, [xScale, priceLower, priceUpper, leftLimit, rightLimit, hasSeries])

  // the area's two parts, split at the current price: only a new series or scale redraws them
  const paths = useMemo(() => {
    if (!series || !current) return undefined
    const area = d3
      .area<{ x: number; y: number }>()
      .curve(d3.curveStepAfter)
      .x((d) => xScale(d.x))
      .y0(INNER_H)
      .y1((d) => yScale(d.y))
    const atOrBelow = series.filter((d) => d.x <= current)
    const split = { x: current, y: atOrBelow.at(-1)?.y ?? 0 }
    return { below: area([...atOrBelow, split]) ?? '', above: area([split, ...series.filter((d) => d.x > current)]) ?? '' }
  }, [series, current, xScale, yScale])

  const zoomBy = (factor: number) => {
    if (svgRef.current && zoomBehavior.current) d3.select(svgRef.current).call(zoomBehavior.current.scaleBy, factor)
  }
  const reset = () => {
    if (svgRef.current && zoomBehavior.current) d3.select(svgRef.current).call(zoomBehavior.current.transform, d3.zoomIdentity)
    if (current) onBrush([current * zoomLevels.initialMin, current * zoomLevels.initialMax], 'reset')
  }

  if (!hasCurrencies) return <div className="chart-state">Your position will appear here.</div>
  if (ticks.isLoading) return <div className="chart-state">Loading…</div>
  if (ticks.isError) return <div className="chart-state">Liquidity data not available.</div>
  if (!series || series.length === 0 || !current) return <div className="chart-state">There is no liquidity data.</div>

  const labelOf = (price: number | undefined, limit: 'lower' | 'upper' | undefined) => (price === undefined ? '' : brushHandleLabel(price, current, limit))

  return (
    <div id="liquidity-chart" style={{ position: 'relative' }}>
      <div style={{ display: 'flex', gap: 6, justifyContent: 'flex-end' }}>
        {leftLimit || rightLimit ? (
          <button type="button" id="chart-zoom-reset" onClick={reset}>
            ↺
          </button>
        ) : null}
        <button type="button" id="chart-zoom-in" aria-label="Zoom in" onClick={() => zoomBy(2)}>
          +
        </button>
        <button type="button" id="chart-zoom-out" aria-label="Zoom out" onClick={() => zoomBy(0.5)}>
          −
        </button>
      </div>
      <svg ref={svgRef} width="100%" viewBox={`0 0 ${WIDTH} ${HEIGHT}`} style={{ overflow: 'visible' }}>
        <defs>
          <linearGradient id="chart-above" x1="0" y1="0" x2="0" y2="1">
            <stop offset="0%" stopColor="#ed4b9e" />
            <stop offset="100%" stopColor="#ed4b9e" stopOpacity={0.2} />
          </linearGradient>
          <linearGradient id="chart-below" x1="0" y1="0" x2="0" y2="1">
            <stop offset="0%" stopColor="#31d0aa" />
            <stop offset="100%" stopColor="#31d0aa" stopOpacity={0.2} />
          </linearGradient>
          <clipPath id="chart-clip">
            <rect x={0} y={0} width={INNER_W} height={INNER_H} />
          </clipPath>
        </defs>
        <g transform={`translate(${MARGINS.left},${MARGINS.top})`}>
          <g clipPath="url(#chart-clip)">
            <path d={paths?.below} fill="url(#chart-below)" opacity={0.5} />
            <path d={paths?.above} fill="url(#chart-above)" opacity={0.5} />
            {priceLower !== undefined && priceUpper !== undefined ? (
              <rect
                x={leftLimit ? 0 : xScale(priceLower)}
                width={Math.max(0, (rightLimit ? INNER_W : xScale(priceUpper)) - (leftLimit ? 0 : xScale(priceLower)))}
                y={0}
                height={INNER_H}
                fill="white"
                opacity={0.1}
              />
            ) : null}
            <line x1={xScale(current)} x2={xScale(current)} y1={0} y2={INNER_H} stroke="currentColor" strokeDasharray="4 2" />
          </g>
          <g ref={axisRef} transform={`translate(0,${INNER_H})`} />
          <g ref={brushRef} className="chart-brush" />
          {labelsVisible ? (
            <>
              <text className="brush-label-left" x={leftLimit ? 0 : xScale(priceLower ?? current)} y={-2} fontSize={10} textAnchor="middle">
                {labelOf(priceLower, leftLimit ? 'lower' : undefined)}
              </text>
              <text className="brush-label-right" x={rightLimit ? INNER_W : xScale(priceUpper ?? current)} y={-2} fontSize={10} textAnchor="middle">
                {labelOf(priceUpper, rightLimit ? 'upper' : undefined)}
              </text>
            </>
          ) : null}
        </g>
      </svg>
    </div>
  )
}
