import { getBlocksFromTimestamps } from '../blocks/getBlocksFromTimestamps'
import { ONE_DAY_SECONDS, ONE_HOUR_SECONDS, ONE_WEEK_SECONDS, type TimeWindow } from '../constants'
import { decimal, integer, list, record } from '../graphql/answer'
import { gqlAddress, gqlInteger } from '../graphql/literals'
import { readPages } from '../graphql/pages'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, minimumBlockOf, nowSeconds, type InfoSource } from '../source'

export interface PriceCandle {
  time: number
  open: number
  close: number
  high: number
  low: number
}

const PAGE_SIZE = 100
/** One look-up per interval step; a tiny interval over a month must not make thousands of them. */
export const MAX_CANDLE_TIMESTAMPS = 5_000

/** The start of the hour one window before now (a month is a calendar month in UTC). */
export function windowStart(nowSeconds: number, window: TimeWindow): number {
  let start: number
  if (window === 'day') start = nowSeconds - ONE_DAY_SECONDS
  else if (window === 'week') start = nowSeconds - ONE_WEEK_SECONDS
  else {
    const d = new Date(nowSeconds * 1000)
    d.setUTCMonth(d.getUTCMonth() - 1)
    start = Math.floor(d.getTime() / 1000)
  }
  return Math.floor(start / ONE_HOUR_SECONDS) * ONE_HOUR_SECONDS
}

/** The timestamps from the start to now in steps of the interval. */
export function candleTimestamps(start: number, nowSeconds: number, interval: number): number[] {
  const timestamps: number[] = []
  for (let t = start; t <= nowSeconds && timestamps.length < MAX_CANDLE_TIMESTAMPS; t += interval) timestamps.push(t)
  return timestamps
}

export const tokenHourDatasQuery = (token: string, start: number, skip: number): string => `query tokenHourDatas {
  tokenHourDatas(first: ${PAGE_SIZE}, skip: ${gqlInteger(skip)}, where: { token: ${gqlAddress(token)}, periodStartUnix_gt: ${gqlInteger(start)} }, orderBy: periodStartUnix, orderDirection: asc) {
    periodStartUnix
    high
    low
    open
    close
  }
}`

export function parseCandle(raw: unknown): PriceCandle {
  const c = record(raw, 'candle')
  return {
    time: integer(c.periodStartUnix, 'periodStartUnix'),
    open: decimal(c.open, 'open'),
    close: decimal(c.close, 'close'),
    high: decimal(c.high, 'high'),
    low: decimal(c.low, 'low'),
  }
}

/** Hourly price candles of the token over the window; empty when no usable block lies in it. */
export async function fetchTokenPriceData(source: InfoSource, token: string, interval: number, window: TimeWindow): Promise<PriceCandle[]> {
  try {
    if (!Number.isSafeInteger(interval) || interval <= 0) return []
    const now = nowSeconds(source)
    const start = windowStart(now, window)
    const blocks = (await getBlocksFromTimestamps(source, candleTimestamps(start, now, interval), 'asc', 500)) ?? []
    if (!blocks.some((b) => b.number >= minimumBlockOf(source))) {
      logFailure(source, 'Error fetching blocks')
      return []
    }
    return await readPages(PAGE_SIZE, async (skip) =>
      list((await subgraphQuery(source, tokenHourDatasQuery(token, start, skip))).tokenHourDatas, 'tokenHourDatas').map(parseCandle),
    )
  } catch (error) {
    logFailure(source, 'Failed to fetch token price data', error)
    return []
  }
}
