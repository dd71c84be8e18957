import { fetchTokenPairs, numberOf, type FetchLike } from './tokenPairs'

export interface ChartPoint {
  /** Unix seconds. */
  time: number
  /** US dollars. */
  value: number
}

const POINTS = 96
const STEP_SECONDS = 900

/**
 * A 24-hour series drawn from the current price and its 24-hour change: a
 * straight walk from the price a day ago, with two slow waves and a little
 * noise so it reads as a chart. No price history is behind it.
 */
export function synthesizeChart(price: number, change24h: number, nowSeconds: number, random: () => number): ChartPoint[] {
  // a change of -100 % or less has no starting price; draw it flat rather than dividing by zero
  const start = change24h > -100 ? price / (1 + change24h / 100) : price
  const amplitude = Math.max(0.2 * Math.abs(price - start), 0.05 * price)
  const points: ChartPoint[] = []
  for (let i = 0; i < POINTS; i++) {
    const t = i / POINTS
    const value =
      start +
      (price - start) * t +
      Math.sin(2 * Math.PI * t) * amplitude * 0.6 +
      Math.sin(8 * Math.PI * t) * amplitude * 0.3 +
      (random() - 0.5) * amplitude * 0.1
    points.push({ time: nowSeconds - (POINTS - i) * STEP_SECONDS, value: Math.max(0, value) })
  }
  return points
}

export interface ChartDeps {
  fetch: FetchLike
  now: () => number
  random: () => number
}

/** The chart points of a token from its first pair's price and 24-hour change. */
export async function fetchDexscreenerChart(deps: ChartDeps, api: string, tokenAddress: string, chainId: number | undefined): Promise<ChartPoint[]> {
  const pairs = await fetchTokenPairs(deps.fetch, api, chainId, tokenAddress, 'Failed to fetch chart data: ')
  if (pairs.length === 0) throw new Error('No pair data found on PulseChain')
  const price = numberOf(pairs[0].priceUsd)
  // a missing or unreadable price is as useless as a zero one
  if (!Number.isFinite(price) || price <= 0) throw new Error('Invalid price data')
  const change = numberOf(pairs[0].priceChange?.h24)
  return synthesizeChart(price, Number.isFinite(change) ? change : 0, Math.floor(deps.now() / 1000), deps.random)
}
