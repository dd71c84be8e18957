import { MAX_TICK, MIN_TICK } from '../../exchange/v3/internalConstants'
import { SqrtPriceMath } from '../../exchange/v3/sqrtPriceMath'
import { TickMath } from '../../exchange/v3/tickMath'
import type { PoolTickData } from '../data'

export interface DepthBar {
  index: number
  tickIdx: number
  isCurrent: boolean
  /** Active liquidity as a plain number, for the bar height only. */
  activeLiquidity: number
  price0: number
  price1: number
  /** Token amounts the range between this entry and the next one holds, in whole tokens. */
  tvlToken0: number
  tvlToken1: number
}

const clampTick = (tick: number) => Math.min(MAX_TICK, Math.max(MIN_TICK, tick))
const toUnits = (raw: bigint, decimals: number) => Number(raw) / 10 ** decimals

/**
 * The bars of the liquidity chart. Selling token0 from an entry's price down to the previous
 * entry's price crosses no initialized tick, so the swap's output is exactly the token1 held by
 * that one range at the entry's active liquidity; that amount times `price1` is its token0
 * value. Each bar then shows the amounts of the range above it.
 */
export function liquidityDepthBars(data: PoolTickData, decimals1: number): DepthBar[] {
  const values = data.ticksProcessed.map((entry, i) => {
    const previous = data.ticksProcessed[i - 1]
    if (!previous || entry.liquidityActive <= 0n) return { tvlToken0: 0, tvlToken1: 0 }
    const upper = TickMath.getSqrtRatioAtTick(clampTick(entry.tickIdx))
    const lower = TickMath.getSqrtRatioAtTick(clampTick(previous.tickIdx))
    const out = SqrtPriceMath.getAmount1Delta(lower, upper, entry.liquidityActive, false)
    const tvlToken1 = toUnits(out, decimals1)
    return { tvlToken0: tvlToken1 * Number(entry.price1), tvlToken1 }
  })
  return data.ticksProcessed.map((entry, i) => ({
    index: i,
    tickIdx: entry.tickIdx,
    isCurrent: entry.tickIdx === data.activeTickIdx,
    activeLiquidity: Number(entry.liquidityActive),
    price0: Number(entry.price0),
    price1: Number(entry.price1),
    ...(values[i + 1] ?? { tvlToken0: 0, tvlToken1: 0 }),
  }))
}

export const DEPTH_WINDOW_STEP = 20

/** The visible slice [start, end) after "+" (narrow) or "-" (widen); undefined when it cannot widen further. */
export function zoomWindow(window: { start: number; end: number }, total: number, action: 'in' | 'out'): { start: number; end: number } | undefined {
  if (action === 'in') {
    const next = { start: window.start + DEPTH_WINDOW_STEP, end: window.end - DEPTH_WINDOW_STEP }
    return next.end > next.start ? next : window
  }
  if (window.start === 0 && window.end >= total) return undefined
  return { start: Math.max(0, window.start - DEPTH_WINDOW_STEP), end: Math.min(total, window.end + DEPTH_WINDOW_STEP) }
}
