import { describe, expect, it } from 'vitest'
import type { PoolTickData, TickEntry } from '../data'
import { liquidityDepthBars, zoomWindow } from './liquidityDepth'

const entry = (tickIdx: number, liquidityActive: bigint, price1 = '2.0000'): TickEntry => ({
  tickIdx,
  liquidityActive,
  liquidityNet: 0n,
  liquidityGross: 0n,
  price0: '0.5000',
  price1,
})

describe('liquidity depth bars', () => {
  // 10^18 liquidity over ticks -60..0 at spacing 60: token1 = L·(√P(0) − √P(−60)) = 10^18·(1 − 1.0001^−30)
  const data: PoolTickData = { ticksProcessed: [entry(-60, 10n ** 18n), entry(0, 10n ** 18n), entry(60, 0n)], feeTier: 2500, tickSpacing: 60, activeTickIdx: 0 }

  it('gives each bar the token amounts of the range above it', () => {
    const bars = liquidityDepthBars(data, 18)
    const expected = 1 - 1.0001 ** -30
    // bar -60 shows the range (-60, 0]
    expect(bars[0].tvlToken1).toBeCloseTo(expected, 12)
    expect(bars[0].tvlToken0).toBeCloseTo(expected * 2, 12)
    // the range above the current tick holds no liquidity, and nothing lies above the last bar
    expect(bars[1].tvlToken1).toBe(0)
    expect(bars[2].tvlToken1).toBe(0)
    expect(bars.map((b) => b.isCurrent)).toEqual([false, true, false])
  })

  it('rounds the swap output down to the raw unit and scales by token1 decimals', () => {
    const small: PoolTickData = { ...data, ticksProcessed: [entry(-60, 1000n), entry(0, 1000n)] }
    // 1000·(1 − 1.0001^−30) ≈ 2.996 raw units → 2 raw units, in a 6-decimal token
    expect(liquidityDepthBars(small, 6)[0].tvlToken1).toBe(2 / 1e6)
  })
})

describe('zoom window', () => {
  it.each([
    [{ start: 0, end: 600 }, 'in', { start: 20, end: 580 }],
    [{ start: 280, end: 320 }, 'in', { start: 280, end: 320 }],
    [{ start: 20, end: 580 }, 'out', { start: 0, end: 600 }],
    [{ start: 0, end: 601 }, 'out', undefined],
  ] as const)('%o %s → %o', (window, action, next) => expect(zoomWindow(window, 601, action)).toEqual(next))
})
