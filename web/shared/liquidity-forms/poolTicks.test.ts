import { afterEach, describe, expect, test, vi } from 'vitest'
import { poolTicksQueryOptions, startPoolTicks, STARTED_TICKS_MAX_AGE_MS } from './poolTicks'

const SUBGRAPH = 'http://127.0.0.1:1/subgraphs/name/v3'
const POOL = '0x00000000000000000000000000000000000000Ab'

/** A subgraph that answers every ticks page with one tick and counts the requests. */
function stubSubgraph() {
  const asked: { poolAddress: string }[] = []
  vi.stubGlobal(
    'fetch',
    vi.fn(async (_url: string, init: { body: string }) => {
      asked.push(JSON.parse(init.body).variables)
      return new Response(JSON.stringify({ data: { ticks: [{ tick: String(asked.length), liquidityNet: '5', liquidityGross: '5' }] } }), {
        headers: { 'Content-Type': 'application/json' },
      })
    }),
  )
  return asked
}

afterEach(() => vi.unstubAllGlobals())

describe('ticks asked for before the chart mounts', () => {
  test("the chart's first fetch of that pool takes the request under way; the next asks again", async () => {
    const asked = stubSubgraph()
    startPoolTicks(369, POOL, SUBGRAPH, 0)
    startPoolTicks(369, POOL.toLowerCase(), SUBGRAPH, 0) // started twice, sent once
    expect(asked).toEqual([{ poolAddress: POOL.toLowerCase(), lastTick: '-887273', pageSize: 1000 }])
    const options = poolTicksQueryOptions(369, POOL, SUBGRAPH, () => 100)
    await expect(options.queryFn()).resolves.toEqual([{ tick: '1', liquidityNet: '5', liquidityGross: '5' }])
    expect(asked).toHaveLength(1)
    await expect(options.queryFn()).resolves.toEqual([{ tick: '2', liquidityNet: '5', liquidityGross: '5' }])
    expect(asked).toHaveLength(2)
  })

  test.each([
    ['another pool', 369, '0x00000000000000000000000000000000000000cd', 100],
    ['another chain', 1, POOL, 100],
    ['a request started too long ago', 369, POOL, STARTED_TICKS_MAX_AGE_MS + 1],
  ])('is not taken for %s', async (_, chainId, pool, now) => {
    const asked = stubSubgraph()
    startPoolTicks(369, POOL, SUBGRAPH, 0)
    await poolTicksQueryOptions(chainId, pool, SUBGRAPH, () => now).queryFn()
    expect(asked.map((v) => v.poolAddress)).toEqual([POOL.toLowerCase(), pool.toLowerCase()])
    // clean up what the other cases left
    await poolTicksQueryOptions(369, POOL, SUBGRAPH, () => 0).queryFn()
  })

  test("an answer already back is the query's first data, dated when it was asked; one not back yet, too old or of another pool is not", async () => {
    stubSubgraph()
    const other = '0x00000000000000000000000000000000000000eF'
    startPoolTicks(369, other, SUBGRAPH, 1000)
    const options = (now: number, pool = other) => poolTicksQueryOptions(369, pool, SUBGRAPH, () => now)
    expect(options(1001).initialData()).toBeUndefined() // still under way
    await options(1001).queryFn() // (takes it; start again to see it answered)
    startPoolTicks(369, other, SUBGRAPH, 2000)
    await new Promise((resolve) => setTimeout(resolve, 0))
    expect(options(2001).initialData()).toEqual([{ tick: '2', liquidityNet: '5', liquidityGross: '5' }])
    expect(options(2001).initialDataUpdatedAt()).toBe(2000)
    expect(options(2001, POOL).initialData()).toBeUndefined()
    expect(options(2000 + STARTED_TICKS_MAX_AGE_MS + 1).initialData()).toBeUndefined()
    // the query's first fetch takes the request, so nothing is left to start a later query with
    await options(2002).queryFn()
    expect(options(2003).initialData()).toBeUndefined()
  })

  test('nothing is sent without a subgraph', () => {
    const asked = stubSubgraph()
    startPoolTicks(369, POOL, null, 0)
    expect(asked).toEqual([])
  })
})
