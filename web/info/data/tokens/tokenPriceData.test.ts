import { describe, expect, it } from 'vitest'
import { BLOCKS, blocksAnswer, fakeFetch, NOW_MS, testSource } from '../testing/fakeFetch'
import { TOKEN_A } from '../testing/fixtures'
import { candleTimestamps, fetchTokenPriceData, windowStart } from './tokenPriceData'

const NOW = NOW_MS / 1000 // 2026-12-16 00:00:30 UTC

describe('candle window', () => {
  it.each([
    ['day', Date.UTC(2026, 11, 15) / 1000],
    ['week', Date.UTC(2026, 11, 9) / 1000],
    ['month', Date.UTC(2026, 10, 16) / 1000],
  ] as const)('starts at the start of the hour one %s before now', (window, start) => expect(windowStart(NOW, window)).toBe(start))

  it('steps from the start to now by the interval', () => {
    expect(candleTimestamps(0, 7200, 3600)).toEqual([0, 3600, 7200])
  })
})

describe('fetchTokenPriceData', () => {
  const candle = (i: number) => ({ periodStartUnix: 1_700_000_000 + i * 3600, open: '1', close: '2', high: '3', low: '0.5' })

  function candlesFetch(blockNumber: number) {
    return fakeFetch(({ url, query }) => {
      if (url === BLOCKS) return blocksAnswer(query!, () => blockNumber)
      const skip = Number(/skip: (\d+)/.exec(query!)![1])
      return { data: { tokenHourDatas: Array.from({ length: skip === 0 ? 100 : 3 }, (_, i) => candle(skip + i)) } }
    })
  }

  it('returns an empty list when every looked-up block lies below the minimum block', async () => {
    const fetch = candlesFetch(20_999_999)
    const source = testSource(fetch)
    expect(await fetchTokenPriceData(source, TOKEN_A, 3600, 'week')).toEqual([])
    expect(source.logged).toEqual(['Error fetching blocks'])
    expect(fetch.requests.every((r) => r.url === BLOCKS)).toBe(true)
  })

  it('reads the hourly candles in pages of 100 after the start', async () => {
    const fetch = candlesFetch(21_000_000)
    const candles = await fetchTokenPriceData(testSource(fetch), TOKEN_A, 3600, 'week')
    expect(candles).toHaveLength(103)
    expect(candles[101]).toEqual({ time: 1_700_000_000 + 101 * 3600, open: 1, close: 2, high: 3, low: 0.5 })
    const candleQueries = fetch.requests.filter((r) => r.url !== BLOCKS).map((r) => r.query)
    expect(candleQueries[1]).toBe(`query tokenHourDatas {
  tokenHourDatas(first: 100, skip: 100, where: { token: "${TOKEN_A}", periodStartUnix_gt: ${Date.UTC(2026, 11, 9) / 1000} }, orderBy: periodStartUnix, orderDirection: asc) {
    periodStartUnix
    high
    low
    open
    close
  }
}`)
    // a week of hours is 169 look-ups: one batch of 500, in ascending order
    expect(fetch.requests.filter((r) => r.url === BLOCKS)).toHaveLength(1)
  })

  it('returns an empty list for a malformed candle', async () => {
    const fetch = fakeFetch(({ url, query }) =>
      url === BLOCKS ? blocksAnswer(query!, () => 21_000_000) : { data: { tokenHourDatas: [{ periodStartUnix: 1 }] } },
    )
    expect(await fetchTokenPriceData(testSource(fetch), TOKEN_A, 3600, 'day')).toEqual([])
  })
})
