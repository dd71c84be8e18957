import { describe, expect, it } from 'vitest'
import { BLOCKS, blockOfQuery, blocksAnswer, fakeFetch, NOW_MS, ONE_DAY_BLOCK, referenceBlock, testSource, TWO_DAY_BLOCK } from '../testing/fakeFetch'
import { fetchProtocolChartData, fillProtocolDays } from './protocolChart'
import { fetchProtocolData, protocolQuery } from './protocolData'

const factory = (volume: number, fees: number, protocolFees: number, tvl: number, txCount: number) => ({
  txCount: String(txCount),
  totalVolumeUSD: String(volume),
  totalFeesUSD: String(fees),
  totalValueLockedUSD: String(tvl),
  totalProtocolFeesUSD: String(protocolFees),
})

const FACTORIES: Record<string, unknown> = {
  now: factory(1000, 100, 10, 600, 50),
  [ONE_DAY_BLOCK]: factory(700, 60, 6, 500, 30),
  [TWO_DAY_BLOCK]: factory(500, 30, 3, 400, 20),
}

function protocolFetch(blockOf: (t: number) => number | undefined = referenceBlock) {
  return fakeFetch(({ url, query }) => {
    if (url === BLOCKS) return blocksAnswer(query!, blockOf)
    const state = FACTORIES[blockOfQuery(query) ?? 'now']
    return { data: { factories: state ? [state] : [] } }
  })
}

describe('protocol data', () => {
  it('reads the factory totals now and at the blocks of one and two days ago', async () => {
    const fetch = protocolFetch()
    const data = await fetchProtocolData(testSource(fetch))
    expect(data).toEqual({
      volumeUSD: 300,
      volumeUSDChange: 50, // 300 against 200
      tvlUSD: 600,
      tvlUSDChange: 20,
      feesUSD: 36, // (100 − 10) − (60 − 6)
      feeChange: 33.33333333333333, // 36 against 27
      txCount: 20,
      txCountChange: 100,
    })
    expect(fetch.requests.filter((r) => r.url !== BLOCKS).map((r) => blockOfQuery(r.query))).toEqual([undefined, ONE_DAY_BLOCK, TWO_DAY_BLOCK])
  })

  it('gives the exact query text of a past state', () => {
    expect(protocolQuery(21_000_001)).toBe(
      'query overview {\n  factories(first: 1, block: { number: 21000001 }) {\n    txCount\n    totalVolumeUSD\n    totalFeesUSD\n    totalValueLockedUSD\n    totalProtocolFeesUSD\n  }\n}',
    )
  })

  it('does not ask for past states whose block is below the minimum and reports totals with no change', async () => {
    const fetch = protocolFetch(() => 20_999_999)
    const data = await fetchProtocolData(testSource(fetch))
    expect(data).toEqual({ volumeUSD: 1000, volumeUSDChange: 0, tvlUSD: 600, tvlUSDChange: 0, feesUSD: 90, feeChange: 0, txCount: 50, txCountChange: 0 })
    expect(fetch.requests.filter((r) => r.url !== BLOCKS)).toHaveLength(1)
  })

  it.each([
    ['the indexer fails', () => ({ errors: [{ message: 'indexer down' }] })],
    ['a total is not a number', () => ({ data: { factories: [{ ...factory(1, 1, 1, 1, 1), totalVolumeUSD: 'NaN' }] } })],
    ['the indexer knows no factory', () => ({ data: { factories: [] } })],
  ])('gives no data when %s', async (_, answer) => {
    const fetch = fakeFetch(({ url, query }) => (url === BLOCKS ? blocksAnswer(query!, referenceBlock) : answer()))
    expect(await fetchProtocolData(testSource(fetch))).toBeUndefined()
  })
})

describe('protocol chart', () => {
  const DAY = 86_400
  const day0 = 1_700_006_400 // a day boundary

  it('fills the days without trades with zero volume and the last known locked value, up to one day before now', () => {
    const days = [
      { date: day0, volumeUSD: 5, tvlUSD: 100 },
      { date: day0 + 2 * DAY, volumeUSD: 7, tvlUSD: 120 },
    ]
    // pages may come back in any order
    expect(fillProtocolDays([...days].reverse(), day0 + 4 * DAY + 10)).toEqual([
      { date: day0, volumeUSD: 5, tvlUSD: 100 },
      { date: day0 + DAY, volumeUSD: 0, tvlUSD: 100 },
      { date: day0 + 2 * DAY, volumeUSD: 7, tvlUSD: 120 },
      { date: day0 + 3 * DAY, volumeUSD: 0, tvlUSD: 120 },
      { date: day0 + 4 * DAY, volumeUSD: 0, tvlUSD: 120 },
    ])
    expect(fillProtocolDays([], day0)).toEqual([])
  })

  it('reads the day data after the earliest chart date', async () => {
    const fetch = fakeFetch(() => ({ data: { velkorDayDatas: [{ id: '1', date: Math.floor(NOW_MS / 1000 / DAY) * DAY, volumeUSD: '3.5', tvlUSD: '9' }] } }))
    expect(await fetchProtocolChartData(testSource(fetch))).toEqual([{ date: Math.floor(NOW_MS / 1000 / DAY) * DAY, volumeUSD: 3.5, tvlUSD: 9 }])
    expect(fetch.requests[0].query).toContain(
      'velkorDayDatas(first: 1000, skip: 0, where: { date_gt: 1619170975 }, orderBy: date, orderDirection: asc) {\n    id\n    date\n    volumeUSD\n    tvlUSD\n  }',
    )
  })
})
