import { describe, expect, it } from 'vitest'
import { fakeFetch, testSource } from '../testing/fakeFetch'
import { POOL, TOKEN_A, TOKEN_B } from '../testing/fixtures'
import { fetchPoolTickData, processTicks, SURROUNDING_TICKS, type PoolState } from './poolTicks'
import { tickSpacingOf } from './tickSpacing'

const state = (overrides: Partial<PoolState> = {}): PoolState => ({
  tick: 15,
  feeTier: 500,
  liquidity: 1000n,
  token0: { address: TOKEN_A, decimals: 18, symbol: 'AAA' },
  token1: { address: TOKEN_B, decimals: 18, symbol: 'BBB' },
  ...overrides,
})
const tick = (tickIdx: number, liquidityNet: bigint) => ({ tickIdx, liquidityNet, liquidityGross: liquidityNet < 0n ? -liquidityNet : liquidityNet })

describe('tick spacing', () => {
  it.each([
    [100, 1],
    [500, 10],
    [2500, 50],
    [10000, 200],
  ])('fee tier %s has spacing %s', (tier, spacing) => expect(tickSpacingOf(tier)).toBe(spacing))

  it('names an unknown tier', () => expect(() => tickSpacingOf(3000)).toThrow('Tick spacing for fee tier 3000 undefined.'))
})

describe('processTicks', () => {
  // positions: [−10, 20) with 300 and [10, 40) with 200
  const initialized = [tick(-10, 300n), tick(10, 200n), tick(20, -300n), tick(40, -200n)]
  const data = processTicks(state({ liquidity: 500n }), initialized)
  const at = (idx: number) => data.ticksProcessed.find((t) => t.tickIdx === idx)!

  it('rounds the active tick down to the spacing and lists the spacings on both sides, lowest first', () => {
    expect([data.activeTickIdx, data.tickSpacing, data.feeTier]).toEqual([10, 10, 500])
    expect(data.ticksProcessed).toHaveLength(2 * SURROUNDING_TICKS + 1)
    expect([data.ticksProcessed[0].tickIdx, data.ticksProcessed[SURROUNDING_TICKS].tickIdx, data.ticksProcessed.at(-1)!.tickIdx]).toEqual([-2990, 10, 3010])
  })

  it('adds net liquidity going up and removes the net of the tick left going down', () => {
    expect([-20, -10, 0, 10, 20, 30, 40, 50].map((i) => at(i).liquidityActive)).toEqual([0n, 300n, 300n, 500n, 200n, 200n, 0n, 0n])
    expect([at(10).liquidityNet, at(10).liquidityGross, at(0).liquidityNet]).toEqual([200n, 200n, 0n])
  })

  it('prices each tick in both directions to 4 decimals', () => {
    expect([at(10).price0, at(10).price1]).toEqual(['1.0010', '0.9990'])
    expect([at(0).price0, at(0).price1]).toEqual(['1.0000', '1.0000'])
  })

  it('stops at the end of the tick range and clamps the active price to it', () => {
    const edge = processTicks(state({ tick: 887272, feeTier: 100 }), [])
    expect(edge.ticksProcessed.at(-1)!.tickIdx).toBe(887272)
    expect(edge.ticksProcessed).toHaveLength(SURROUNDING_TICKS + 1)
  })
})

describe('fetchPoolTickData', () => {
  const poolAnswer = (feeTier: string) => ({
    data: {
      pool: {
        tick: '15',
        feeTier,
        sqrtPrice: '1',
        liquidity: '500',
        token0: { id: TOKEN_A, symbol: 'AAA', decimals: '18' },
        token1: { id: TOKEN_B, symbol: 'BBB', decimals: '18' },
      },
    },
  })

  it('reads the initialised ticks within 300 spacings, page after page until one is empty', async () => {
    const fetch = fakeFetch(({ query }) => {
      if (query!.startsWith('query pool ')) return poolAnswer('500')
      const skip = Number(/skip: (\d+)/.exec(query!)![1])
      return { data: { ticks: skip === 0 ? [{ tickIdx: '10', liquidityNet: '200', liquidityGross: '200', price0: '1', price1: '1' }] : [] } }
    })
    const data = await fetchPoolTickData(testSource(fetch), POOL)
    expect(data!.ticksProcessed[SURROUNDING_TICKS + 1].liquidityActive).toBe(500n)
    expect(fetch.requests.map((r) => r.query!.split('\n')[1].trim())).toEqual([
      `pool(id: "${POOL}") {`,
      `ticks(first: 1000, skip: 0, where: { poolAddress: "${POOL}", tickIdx_lte: 3010, tickIdx_gte: -2990 }) {`,
      `ticks(first: 1000, skip: 1000, where: { poolAddress: "${POOL}", tickIdx_lte: 3010, tickIdx_gte: -2990 }) {`,
    ])
  })

  it('gives nothing for an unknown fee tier, logging why', async () => {
    const source = testSource(fakeFetch(() => poolAnswer('3000')))
    expect(await fetchPoolTickData(source, POOL)).toBeUndefined()
    expect(source.logged).toEqual(['Failed to fetch pool tick data Tick spacing for fee tier 3000 undefined.'])
  })
})
