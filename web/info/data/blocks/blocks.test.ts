import { describe, expect, it } from 'vitest'
import { BLOCKS, blocksAnswer, fakeFetch, testSource } from '../testing/fakeFetch'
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
