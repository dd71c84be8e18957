import { describe, expect, test } from 'vitest'
import { TOKEN_A, TOKEN_B } from './fixtures'
import { brushHandleLabel, liquidityChartData } from './tickChartData'

const base = { token0: TOKEN_A, token1: TOKEN_B, tickSpacing: 10 }

describe('liquidity chart data', () => {
  test('two overlapping positions: liquidity steps up and down around the active tick', () => {
    // positions [-100, 100] with L=5 and [-50, 200] with L=3; the pool sits at tick 7 (active 0)
    const ticks = [
      { tick: '-100', liquidityNet: '5' },
      { tick: '-50', liquidityNet: '3' },
      { tick: '100', liquidityNet: '-5' },
      { tick: '200', liquidityNet: '-3' },
    ]
    const points = liquidityChartData({ ...base, ticks, tickCurrent: 7, liquidity: 8n })!
    expect(points.map((p) => [p.tick, p.activeLiquidity])).toEqual([
      [-100, 5],
      [-50, 8],
      [0, 8],
      [100, 3],
    ])
    expect(points[2].price0).toBe(1)
  })

  test('the active tick on an initialised tick takes its net; below it the net is removed', () => {
    const ticks = [
      { tick: -20, liquidityNet: 4 },
      { tick: 0, liquidityNet: 6 },
      { tick: 30, liquidityNet: -10 },
    ]
    const points = liquidityChartData({ ...base, ticks, tickCurrent: 0, liquidity: 10n })!
    expect(points.map((p) => [p.tick, p.activeLiquidity])).toEqual([
      [-20, 4],
      [0, 10],
    ])
  })

  test('no tick at or below the active one: no data', () => {
    expect(liquidityChartData({ ...base, ticks: [{ tick: 50, liquidityNet: 1 }], tickCurrent: 0, liquidity: 0n })).toBeUndefined()
  })
})

describe('brush handle labels', () => {
  test.each([
    { price: 1.5, current: 1, expected: '50%' },
    { price: 0.5, current: 1, expected: '-50%' },
    { price: 1.005, current: 1, expected: '0.5%' },
    { price: 0.99999, current: 1, expected: '0%' },
    { price: 1.0123, current: 1, expected: '1.2%' },
    { price: 1001, current: 1, expected: '100k%' },
    { price: 5, current: 1, expected: '400%' },
    { price: 2e7, current: 1, expected: '2G%' },
  ])('$price against $current is $expected', ({ price, current, expected }) => {
    expect(brushHandleLabel(price, current)).toBe(expected)
  })
  test('bounds at their limits', () => {
    expect(brushHandleLabel(0, 1, 'lower')).toBe('0')
    expect(brushHandleLabel(1e40, 1, 'upper')).toBe('∞')
  })
})
