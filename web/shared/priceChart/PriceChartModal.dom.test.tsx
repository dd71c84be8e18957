// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react'
import { ThemeProvider } from 'styled-components'
import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { MatchBreakpointsProvider } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { lightTheme } from '../../frame/ui/theme/themes'
import { synthesizeChart } from '../prices/dexscreener/chartPoints'
import { PriceChartModal } from './PriceChartModal'

type Query = { data?: unknown; isLoading: boolean }
const answers = vi.hoisted(() => ({ chart: { isLoading: true } as Query, pair: { isLoading: true } as Query }))
vi.mock('../prices/dexscreener/hooks', () => ({ useDexscreenerChart: () => answers.chart, useDexscreenerPairData: () => answers.pair }))

// the canvas chart cannot draw in jsdom; the stand-in keeps its options and its hover handler
const drawn = vi.hoisted(() => ({ series: [] as Record<string, unknown>[], handles: [] as unknown[], hover: undefined as undefined | ((p: unknown) => void) }))
vi.mock('lightweight-charts', () => ({
  LineStyle: { Solid: 0 },
  createChart: () => ({
    addAreaSeries: (options: Record<string, unknown>) => {
      const series = { options, setData: (data: unknown) => Object.assign(options, { data }) }
      drawn.series.push(options)
      drawn.handles.push(series)
      return series
    },
    timeScale: () => ({ fitContent: () => undefined }),
    subscribeCrosshairMove: (handler: (p: unknown) => void) => {
      drawn.hover = handler
    },
    remove: () => undefined,
  }),
}))

afterEach(() => {
  cleanup()
  drawn.series = []
  drawn.handles = []
  drawn.hover = undefined
})

function show() {
  return render(
    <ThemeProvider theme={lightTheme}>
      <MatchBreakpointsProvider>
        <PriceChartModal tokenAddress="0x00000000000000000000000000000000000000d1" tokenSymbol="DEX" chainId={369} />
      </MatchBreakpointsProvider>
    </ThemeProvider>,
  )
}

// the last point is at 11:45 UTC on 2025-12-16: the same date in any time zone within eleven hours of UTC
const POINTS = synthesizeChart(2, 12.345, 1_765_886_400, () => 0.5)

// The dialog frame is fetched on demand; here it is in before a dialog renders.
beforeAll(() => Modal_Modal.load())

describe('price chart dialog', () => {
  test('while loading: the spinner text under the title', () => {
    answers.chart = { isLoading: true }
    answers.pair = { isLoading: false, data: { priceUsd: '2' } }
    show()
    expect(screen.getByRole('heading').textContent).toBe('DEX - 24h Stats')
    expect(screen.getByText('Loading chart data...')).toBeTruthy()
  })

  test('a token the service does not know: the empty state', () => {
    answers.chart = { isLoading: false, data: undefined }
    answers.pair = { isLoading: false, data: undefined }
    show()
    expect(screen.getByText('No chart data available')).toBeTruthy()
    expect(screen.getByText('Please check if the token address is correct')).toBeTruthy()
  })

  test('stats, the coloured area, and the hovered point in the price and date', async () => {
    answers.chart = { isLoading: false, data: POINTS }
    answers.pair = { isLoading: false, data: { priceUsd: '2', priceChange: { h24: 12.345 }, liquidity: { usd: 0 }, volume: { h24: 0 } } }
    show()
    expect(screen.getByTestId('price-change').textContent).toBe('+12.35%')
    expect(screen.getByTestId('price-change').style.color).toBe('rgb(6, 185, 81)')
    expect(screen.getByText('Liquidity').nextSibling?.textContent).toBe('N/A')
    expect(screen.queryByText('24h Volume')).toBeNull()
    expect(screen.getByTestId('current-price').textContent).toBe('$2.00')
    expect(screen.getByText('24h Chart')).toBeTruthy()
    await vi.waitFor(() => expect(drawn.series).toHaveLength(1))
    expect(drawn.series[0]).toMatchObject({
      lineColor: '#06b951',
      topColor: 'rgba(6, 185, 81, 0.36)',
      data: POINTS.map((p) => ({ time: p.time, value: p.value })),
    })
    act(() => drawn.hover!({ time: POINTS[95].time, seriesData: new Map([[drawn.handles[0], { value: 0.5 }]]) }))
    expect(screen.getByTestId('current-price').textContent).toBe('$0.5000')
    expect(screen.getByText('Dec 16, 2025')).toBeTruthy()
    act(() => drawn.hover!({ time: undefined, seriesData: new Map() }))
    expect(screen.getByTestId('current-price').textContent).toBe('$2.00')
    expect(screen.getByText('24h Chart')).toBeTruthy()
  })

  test('liquidity and volume when the service has them', () => {
    answers.chart = { isLoading: false, data: POINTS }
    answers.pair = { isLoading: false, data: { priceUsd: '0.00000123456', priceChange: { h24: -1 }, liquidity: { usd: 1_234_567 }, volume: { h24: 5400 } } }
    show()
    expect(screen.getByText('Liquidity').nextSibling?.textContent).toBe('$1.23M')
    expect(screen.getByText('24h Volume').nextSibling?.textContent).toBe('$5.40K')
    expect(screen.getByTestId('current-price').textContent).toBe('$0.000001235')
    expect(screen.getByTestId('price-change').textContent).toBe('-1.00%')
  })
})
