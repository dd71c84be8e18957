import { describe, expect, it } from 'vitest'
import {
  BLOCKS,
  blockOfQuery,
  blocksAnswer,
  DEXSCREENER,
  fakeFetch,
  httpStatus,
  ONE_DAY_BLOCK,
  ONE_WEEK_BLOCK,
  referenceBlock,
  testSource,
  TWO_DAY_BLOCK,
  USDC,
  WPLS,
} from '../testing/fakeFetch'
import { POOL, rawPool, TOKEN_A } from '../testing/fixtures'
import { computePoolData, parsePoolFields } from './poolData'
import { fetchPoolChartData, parsePoolDay } from './poolChart'
import { fetchPoolData, fetchPoolsData } from './poolsData'
import { fetchTopPoolsData } from './topPools'

const source = testSource(fakeFetch(() => ({})))
const pool = (overrides: Record<string, unknown> = {}) => parsePoolFields(source, rawPool(overrides))

describe('computePoolData', () => {
  it('takes a one-day-old locked value of "0" as 1 for the change', () => {
    expect(computePoolData(pool({ totalValueLockedUSD: '5' }), 0, pool({ totalValueLockedUSD: '0' })).tvlUSDChange).toBe(500)
  })

  it('values the locked amounts, less half the fee share of the volume, at the native price', () => {
    const data = computePoolData(pool(), 2)
    // fee 0.25 %: 100 − 400 × 0.0025 / 2 and 200 − 800 × 0.0025 / 2
    expect([data.tvlToken0, data.tvlToken1]).toEqual([99.5, 199])
    expect(data.tvlUSD).toBe((99.5 * 2 + 199 * 0.5) * 2)
  })

  it("uses the indexer's locked value when the native price is 0", () => {
    expect(computePoolData(pool(), 0).tvlUSD).toBe(300)
  })

  it('derives the period figures from the past states', () => {
    const data = computePoolData(
      pool(),
      0,
      pool({ volumeUSD: '700', feesUSD: '2', protocolFeesUSD: '0.5', totalValueLockedUSD: '200' }),
      pool({ volumeUSD: '500' }),
      pool({ volumeUSD: '100' }),
    )
    expect([data.volumeUSD, data.volumeUSDChange, data.volumeUSDWeek, data.feeUSD, data.tvlUSDChange]).toEqual([300, 50, 900, 0.5, 50])
  })

  it('reports the total volume with no change when a past state is missing', () => {
    const data = computePoolData(pool(), 0, undefined, pool({ volumeUSD: '500' }))
    expect([data.volumeUSD, data.volumeUSDChange, data.volumeUSDWeek, data.feeUSD, data.tvlUSDChange]).toEqual([1000, 0, 1000, 2, 0])
  })
})

describe('fetchPoolsData', () => {
  const states: Record<string, Record<string, unknown>[]> = {
    now: [rawPool()],
    [ONE_DAY_BLOCK]: [rawPool({ volumeUSD: '700' })],
    [TWO_DAY_BLOCK]: [rawPool({ volumeUSD: '500' })],
    [ONE_WEEK_BLOCK]: [],
  }
  const pairAnswer = (priceUsd: unknown) => ({
    pairs: [{ chainId: '369', dexId: 'velkor', baseToken: { address: WPLS }, quoteToken: { address: USDC }, priceUsd }],
  })

  function poolsFetch(bundle: unknown[], dexScreener: unknown) {
    return fakeFetch(({ url, query }) => {
      if (url === BLOCKS) return blocksAnswer(query!, referenceBlock)
      if (url.startsWith(`${DEXSCREENER}/latest/dex/search`)) return dexScreener
      return { data: { pools: states[blockOfQuery(query) ?? 'now'], bundles: bundle } }
    })
  }

  it.each([
    ['the bundle price', [{ ethPriceUSD: '3' }], pairAnswer('99'), (99.5 * 2 + 199 * 0.5) * 3],
    ['the pair statistics when the bundle has none', [], pairAnswer('4'), (99.5 * 2 + 199 * 0.5) * 4],
    ['the indexer value when the pair statistics fail too', [], httpStatus(500), 300],
    ['the indexer value when the fallback price is not a number', [{ ethPriceUSD: '0' }], pairAnswer('n/a'), 300],
  ])('values a pool at %s', async (_, bundle, dexScreener, tvl) => {
    const data = await fetchPoolsData(testSource(poolsFetch(bundle, dexScreener)), [POOL])
    expect(data![POOL].tvlUSD).toBe(tvl)
    expect([data![POOL].volumeUSD, data![POOL].volumeUSDChange, data![POOL].volumeUSDWeek]).toEqual([300, 50, 1000])
  })

  it('names the pools and the past block in the query', async () => {
    const fetch = poolsFetch([{ ethPriceUSD: '1' }], {})
    await fetchPoolData(testSource(fetch), POOL.toUpperCase().replace('0X', '0x'))
    const past = fetch.requests.find((r) => blockOfQuery(r.query) === ONE_DAY_BLOCK)!.query!
    expect(past).toContain(`pools(where: { id_in: ["${POOL}"] }, block: { number: ${ONE_DAY_BLOCK} }, orderBy: totalValueLockedUSD, orderDirection: desc) {`)
    expect(past).toContain('bundles(where: { id: "1" }) {\n    ethPriceUSD\n  }')
  })

  it('applies the display overrides to token names and symbols', async () => {
    const overridden = testSource(poolsFetch([{ ethPriceUSD: '1' }], {}), { tokenOverrides: { [TOKEN_A]: { name: 'True USD Old', symbol: 'TUSDOLD' } } })
    const data = await fetchPoolsData(overridden, [POOL])
    expect([data![POOL].token0.name, data![POOL].token0.symbol, data![POOL].token1.symbol]).toEqual(['True USD Old', 'TUSDOLD', 'BBB'])
  })

  it('gives no data for a malformed pool and refuses an address that is not one', async () => {
    const malformed = testSource(
      fakeFetch(({ url, query }) => (url === BLOCKS ? blocksAnswer(query!, referenceBlock) : { data: { pools: [rawPool({ token0: null })], bundles: [] } })),
    )
    expect(await fetchPoolsData(malformed, [POOL])).toBeUndefined()
    const fetch = poolsFetch([], {})
    expect(await fetchPoolsData(testSource(fetch), ['0x1"] }) { id } #'])).toBeUndefined()
    expect(fetch.requests.filter((r) => r.url !== BLOCKS)).toEqual([])
  })

  it('leaves hidden pools out of the top pools', async () => {
    const other = '0x00000000000000000000000000000000000000bb'
    const fetch = fakeFetch(({ url, query }) => {
      if (url === BLOCKS) return blocksAnswer(query!, referenceBlock)
      if (query!.includes('first: 50')) return { data: { pools: [{ id: other }, { id: POOL }] } }
      return { data: { pools: [rawPool(), rawPool({ id: other })], bundles: [{ ethPriceUSD: '1' }] } }
    })
    const top = await fetchTopPoolsData(testSource(fetch, { hiddenPools: [other.toUpperCase().replace('0X', '0x')] }))
    expect(top!.map((p) => p.address)).toEqual([POOL])
  })
})

describe('pool chart', () => {
  const day = (date: number, overrides: Record<string, unknown> = {}) => ({
    date,
    volumeUSD: '1000',
    tvlUSD: '5000',
    feesUSD: '3',
    protocolFeesUSD: '1',
    pool: { feeTier: '2500' },
    ...overrides,
  })

  it('takes the fee share of the volume (the tier in hundredths of a basis point) out of the locked value, and protocol fees out of the fees', () => {
    expect(parsePoolDay(day(1_700_006_400))).toEqual({ date: 1_700_006_400, volumeUSD: 1000, totalValueLockedUSD: 4997.5, feesUSD: 2 })
    // a busy day on the highest tier still leaves a positive value
    expect(parsePoolDay(day(1_700_006_400, { volumeUSD: '10000', tvlUSD: '1000', pool: { feeTier: '10000' } })).totalValueLockedUSD).toBe(900)
  })

  it('reads pages of 1000 until a page is shorter', async () => {
    const now = 1_700_006_400 + 1500 * 86_400
    const fetch = fakeFetch(({ query }) => {
      const skip = Number(/skip: (\d+)/.exec(query!)![1])
      const count = skip === 0 ? 1000 : 500
      return { data: { poolDayDatas: Array.from({ length: count }, (_, i) => day(1_700_006_400 + (skip + i) * 86_400)) } }
    })
    const days = await fetchPoolChartData(testSource(fetch, { now: () => now * 1000 }), POOL)
    expect(fetch.requests.map((r) => /skip: (\d+)/.exec(r.query!)![1])).toEqual(['0', '1000'])
    expect(days).toHaveLength(1500)
    expect(fetch.requests[0].query).toContain(`where: { pool: "${POOL}", date_gt: 1619170975 }, orderBy: date, orderDirection: asc`)
  })
})
