import type { ReadClient } from '../chain/createReadClient'
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest'

import { getPoolAddress, getV2PairAddress } from '../../exchange'
import { getV2PoolsWithTvlOnChain, getV2CandidatePools } from '../candidates/v2CandidatePools'
import { getPairCombinations } from '../candidates/pairCombinations'
import { clearTokenPriceCache, type FetchLike } from '../candidates/tokenPrices'
import type { CandidatePool } from '../types'
import { DEX, E18, TA, USDC, WPLS, useTestRouting } from './fixtures'

beforeEach(() => {
  useTestRouting()
  clearTokenPriceCache()
})
afterEach(() => vi.restoreAllMocks())

/** A read client whose multicall answers getReserves for the listed pair addresses and fails the rest. */
function fakeClient(reserves: Map<string, [bigint, bigint]>, fail = false): ReadClient {
  return {
    multicall: async ({ contracts }: { contracts: { address: string }[] }) => {
      if (fail) throw new Error('node down')
      return contracts.map((c) => {
        const r = reserves.get(c.address.toLowerCase())
        return r ? { status: 'success', result: [r[0], r[1], 0] } : { status: 'failure', error: new Error('no pair') }
      })
    },
  } as unknown as ReadClient
}

const prices =
  (table: Record<string, number>, calls: string[] = []): FetchLike =>
  async (url) => {
    calls.push(url)
    const items = decodeURIComponent(url.split('/prices/current/')[1]).split(',')
    const coins = Object.fromEntries(
      items.filter((i) => table[i.split(':')[1].toLowerCase()] !== undefined).map((i) => [i, { price: table[i.split(':')[1].toLowerCase()] }]),
    )
    return { ok: true, json: async () => ({ coins }) }
  }

const pairAddress = (a: typeof TA, b: typeof TA) => getV2PairAddress(a, b).toLowerCase()

describe('V2 candidates with TVL', () => {
  // USDC/WPLS: 1000 USDC and 4000 WPLS; TA/WPLS: 100 TA and 200 WPLS; TA/DEX: empty
  const reserveOf = (a: typeof TA, b: typeof TA, ra: bigint, rb: bigint): [string, [bigint, bigint]] => [
    pairAddress(a, b),
    a.sortsBefore(b) ? [ra, rb] : [rb, ra],
  ]
  let reserves: Map<string, [bigint, bigint]>
  beforeEach(() => {
    reserves = new Map([reserveOf(USDC, WPLS, 1000n * 10n ** 6n, 4000n * E18), reserveOf(TA, WPLS, 100n * E18, 200n * E18), reserveOf(TA, DEX, 0n, 0n)])
  })
  const tvlOf = (pools: CandidatePool[], a: typeof TA, b: typeof TA) => pools.find((p) => getPoolAddress(p).toLowerCase() === pairAddress(a, b))?.tvlUSD

  test('own price, the other token priced through the pool, and zero reserves', async () => {
    const calls: string[] = []
    const pools = await getV2PoolsWithTvlOnChain({
      currencyA: TA,
      currencyB: USDC,
      client: fakeClient(reserves),
      fetchImpl: prices({ [USDC.address.toLowerCase()]: 1 }, calls),
    })
    expect(pools).toHaveLength(3)
    // 1000 USDC at $1 + 4000 WPLS at 0.25 USDC each
    expect(tvlOf(pools, USDC, WPLS)).toBe(2000n)
    // neither TA nor WPLS has a price of its own
    expect(tvlOf(pools, TA, WPLS)).toBe(0n)
    expect(tvlOf(pools, TA, DEX)).toBe(0n)
    expect(calls[0]).toMatch(/^http:\/\/127\.0\.0\.1:1\/prices\/current\/pulse:0x/)
    // prices are kept for the page's life: a second search asks only for tokens still without one
    await getV2PoolsWithTvlOnChain({ currencyA: TA, currencyB: USDC, client: fakeClient(reserves), fetchImpl: prices({}, calls) })
    expect(calls).toHaveLength(2)
    expect(calls[0].toLowerCase()).toContain(USDC.address.toLowerCase())
    expect(calls[1].toLowerCase()).not.toContain(USDC.address.toLowerCase())
  })

  test('an unreachable price API leaves the chain reserves with zero TVL', async () => {
    const offline: FetchLike = async () => Promise.reject(new Error('offline'))
    const pools = await getV2PoolsWithTvlOnChain({ currencyA: TA, currencyB: USDC, client: fakeClient(reserves), fetchImpl: offline })
    expect(pools.map((p) => p.tvlUSD)).toEqual([0n, 0n, 0n])
  })

  test('unreadable reserves and no subgraph: empty, with a warning', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(await getV2CandidatePools({ currencyA: TA, currencyB: USDC, client: fakeClient(reserves, true), fetchImpl: prices({}) })).toEqual([])
    expect(warn.mock.calls[0][0]).toBe('All V2 pool providers failed:')
  })

  test('every pair combination is asked once', async () => {
    const asked: string[] = []
    const client = {
      multicall: async ({ contracts }: { contracts: { address: string }[] }) => {
        asked.push(...contracts.map((c) => c.address))
        return contracts.map(() => ({ status: 'failure', error: new Error('none') }))
      },
    } as unknown as ReadClient
    await getV2PoolsWithTvlOnChain({ currencyA: TA, currencyB: USDC, client, fetchImpl: prices({}) })
    expect(new Set(asked).size).toBe(asked.length)
    expect(asked.length).toBeLessThanOrEqual(getPairCombinations(TA, USDC).length)
  })
})
