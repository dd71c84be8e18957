import { tickToPrice, type Token } from '../../../exchange'

export interface TickRecord {
  tick: string | number
  liquidityNet: string | number
}

export interface ChartPoint {
  tick: number
  activeLiquidity: number
  liquidityNet: bigint
  price0: number
}

const price0At = (token0: Token, token1: Token, tick: number) => Number(tickToPrice(token0, token1, tick).toFixed(8))

/**
 * Active liquidity across the pool's initialised ticks, walking out from the active tick:
 * upwards each tick adds its net liquidity, downwards each step removes the net of the tick
 * it leaves. Points with no liquidity are dropped; no pivot gives no data.
 */
export function liquidityChartData(args: {
  ticks: TickRecord[]
  token0: Token
  token1: Token
  tickCurrent: number
  tickSpacing: number
  liquidity: bigint
}): ChartPoint[] | undefined {
  const { token0, token1, tickCurrent, tickSpacing, liquidity } = args
  const ticks = args.ticks
    .map((t) => ({ tick: Number(t.tick), liquidityNet: BigInt(String(t.liquidityNet)) }))
    .filter((t) => Number.isInteger(t.tick))
    .sort((a, b) => a.tick - b.tick)
  const activeTick = Math.floor(tickCurrent / tickSpacing) * tickSpacing
  const firstAbove = ticks.findIndex((t) => t.tick > activeTick)
  const pivot = (firstAbove === -1 ? ticks.length : firstAbove) - 1
  if (pivot < 0) {
    console.error('TickData pivot not found')
    return undefined
  }
  const active: ChartPoint = {
    tick: activeTick,
    activeLiquidity: Number(liquidity),
    liquidityNet: ticks[pivot].tick === activeTick ? ticks[pivot].liquidityNet : 0n,
    price0: price0At(token0, token1, activeTick),
  }
  const up: ChartPoint[] = []
  let running = liquidity
  for (let i = pivot + 1; i < ticks.length; i++) {
    running += ticks[i].liquidityNet
    up.push({ tick: ticks[i].tick, activeLiquidity: Number(running), liquidityNet: ticks[i].liquidityNet, price0: price0At(token0, token1, ticks[i].tick) })
  }
  const down: ChartPoint[] = []
  running = liquidity
  let previousNet = active.liquidityNet
  // an initialised tick below the active one keeps its own point (the pool's liquidity reaches down to it)
  const downFrom = ticks[pivot].tick === activeTick ? pivot - 1 : pivot
  for (let i = downFrom; i >= 0; i--) {
    running -= previousNet
    down.push({ tick: ticks[i].tick, activeLiquidity: Number(running), liquidityNet: ticks[i].liquidityNet, price0: price0At(token0, token1, ticks[i].tick) })
    previousNet = ticks[i].liquidityNet
  }
  return [...down.reverse(), active, ...up].filter((p) => p.activeLiquidity > 0)
}

/** A brush handle's label: the signed distance from the current price in percent ("0"/"∞" at a limit). */
export function brushHandleLabel(price: number, currentPrice: number, atLimit?: 'lower' | 'upper'): string {
  if (atLimit === 'lower') return '0'
  if (atLimit === 'upper') return '∞'
  if (!(currentPrice > 0) || !Number.isFinite(price)) return ''
  const percent = ((price - currentPrice) / currentPrice) * 100
  return `${Math.abs(percent) > 1 ? siFormat(percent) : String(Number(percent.toFixed(2)))}%`
}

const SI = [
  { exp: 24, s: 'Y' },
  { exp: 21, s: 'Z' },
  { exp: 18, s: 'E' },
  { exp: 15, s: 'P' },
  { exp: 12, s: 'T' },
  { exp: 9, s: 'G' },
  { exp: 6, s: 'M' },
  { exp: 3, s: 'k' },
]

/** Two significant digits with an SI prefix, as the chart's handles print large distances. */
function siFormat(value: number): string {
  const magnitude = Math.abs(value)
  for (const { exp, s } of SI) {
    if (magnitude >= 10 ** exp) return `${Number((value / 10 ** exp).toPrecision(2))}${s}`
  }
  return String(Number(value.toPrecision(2)))
}
