import { describe, expect, it, vi } from 'vitest'
import { fetchPoolsData } from '../pools/poolsData'
import { fetchProtocolData } from '../protocol/protocolData'
import { BLOCKS, blockOfQuery, blocksAnswer, fakeFetch, ONE_DAY_BLOCK, referenceBlock, testSource } from '../testing/fakeFetch'
import { POOL, TOKEN_A } from '../testing/fixtures'
import { fetchTokensData } from '../tokens/tokensData'
import { getDeltaTimestamps } from './deltaTimestamps'
import { getBlocksFromTimestamps } from './getBlocksFromTimestamps'
import { fetchPastBlocks, usableBlocks } from './pastBlocks'

describe('getDeltaTimestamps', () => {
  it('gives one day, two days, one week and two weeks ago, each at the start of its minute', () => {
    const now = 1_800_000_059 // 59 s into a minute
    expect(getDeltaTimestamps(now)).toEqual([1_799_913_600, 1_799_827_200, 1_799_395_200, 1_798_790_400])
  })
})

describe('getBlocksFromTimestamps', () => {
  it('asks the blocks endpoint for the latest block in the ten minutes after each timestamp', async () => {
    const fetch = fakeFetch(({ query }) => blocksAnswer(query!, (t) => t / 100))
    await getBlocksFromTimestamps(testSource(fetch), [1700000000])
    expect(fetch.requests).toEqual([
      {
        url: BLOCKS,
        query:
          'query blocks {\nt1700000000: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: 1700000000, timestamp_lt: 1700000600 }) { number }\n}',
      },
    ])
  })

  it.each([
    ['desc', [30, 20]],
    ['asc', [20, 30]],
  ] as const)('leaves out timestamps without a block and sorts the rest %s', async (order, numbers) => {
    const fetch = fakeFetch(({ query }) =>
      blocksAnswer(query!, (t) =>
        new Map([
          [2000, 20],
          [3000, 30],
        ]).get(t),
      ),
    )
    const blocks = await getBlocksFromTimestamps(testSource(fetch), [2000, 1000, 3000], order)
    expect(blocks!.map((b) => b.number)).toEqual(numbers)
    expect(blocks!.find((b) => b.number === 20)!.timestamp).toBe(2000)
  })

  it('gives nothing when an alias carries a malformed block', async () => {
    const source = testSource(fakeFetch(() => ({ data: { t1000: [{ number: 'soon' }] } })))
    expect(await getBlocksFromTimestamps(source, [1000])).toBeUndefined()
    expect(source.logged).toEqual(['Failed to fetch info data Malformed answer: t1000'])
  })
})

describe('usable past blocks', () => {
  it('keeps each block with its own timestamp, so a gap does not shift the later periods', () => {
    const blocks = [
      { timestamp: 300, number: 21_000_300 },
      { timestamp: 100, number: 21_000_100 },
    ]
    expect(usableBlocks(blocks, [100, 200, 300], 21_000_000)).toEqual([21_000_100, undefined, 21_000_300])
  })

  it('discards blocks below the minimum block', () => {
    expect(
      usableBlocks(
        [
          { timestamp: 1, number: 20_999_999 },
          { timestamp: 2, number: 21_000_000 },
        ],
        [1, 2],
        21_000_000,
      ),
    ).toEqual([undefined, 21_000_000])
  })

  it('leaves every past state missing when the look-up fails', async () => {
    const source = testSource(fakeFetch(() => ({ errors: [{ message: 'down' }] })))
    expect(await fetchPastBlocks(source, [1, 2])).toEqual([undefined, undefined])
  })
})

describe('past blocks shared by the overview', () => {
  it('gives the figures and both tables one look-up, and asks for the current states without waiting for it', async () => {
    let answerBlocks = () => {}
    const blocksAsked = new Promise<void>((resolve) => (answerBlocks = resolve))
    const fetch = fakeFetch(async ({ url, query }) => {
      if (url === BLOCKS) {
        await blocksAsked
        return blocksAnswer(query!, referenceBlock)
      }
      if (query!.includes('factories('))
        return { data: { factories: [{ txCount: '1', totalVolumeUSD: '1', totalFeesUSD: '1', totalValueLockedUSD: '1', totalProtocolFeesUSD: '0' }] } }
      if (query!.includes('pools(')) return { data: { pools: [], bundles: [] } }
      if (query!.includes('bundles')) return { data: { bundles: [], current: [], oneDay: [], twoDay: [], oneWeek: [] } }
      return { data: { tokens: [] } }
    })
    const source = testSource(fetch)
    const figures = Promise.all([fetchProtocolData(source), fetchPoolsData(source, [POOL]), fetchTokensData(source, [TOKEN_A])])
    // every current state is on its way while the look-up is still unanswered
    await vi.waitFor(() => expect(fetch.requests.filter((r) => r.url !== BLOCKS).map((r) => blockOfQuery(r.query))).toEqual([undefined, undefined, undefined]))
    answerBlocks()
    const [protocol, pools, tokens] = await figures
    expect([protocol?.tvlUSD, pools, tokens]).toEqual([1, {}, {}])
    expect(fetch.requests.filter((r) => r.url === BLOCKS)).toHaveLength(1)
    expect(fetch.requests.filter((r) => r.url !== BLOCKS).map((r) => blockOfQuery(r.query))).toContain(ONE_DAY_BLOCK)
  })

  it('asks again after a failed look-up instead of keeping its failure', async () => {
    let fail = true
    const fetch = fakeFetch(({ query }) => (fail ? { errors: [{ message: 'down' }] } : blocksAnswer(query!, () => 21_000_001)))
    const source = testSource(fetch)
    expect(await fetchPastBlocks(source, [1, 2])).toEqual([undefined, undefined])
    fail = false
    expect(await fetchPastBlocks(source, [1, 2])).toEqual([21_000_001, 21_000_001])
    expect(await fetchPastBlocks(source, [1, 2])).toEqual([21_000_001, 21_000_001])
    expect(fetch.requests).toHaveLength(2)
  })
})
