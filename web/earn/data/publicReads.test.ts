import { describe, expect, test } from 'vitest'
import { getFarmConfig } from './farmTable'
import { decodePublicReads, farmAmounts, planPublicReads } from './publicReads'
import { FarmReadError } from './reader'
import { farmChainTable, key, type ChainTable } from './test/fakeChain'
import { fixtureSettings, MASTER } from './test/fixtures'
import type { FarmConfig } from './types'

const farms = getFarmConfig(369, fixtureSettings)
const [plsDex, dexZoq] = farms // pids 1 and 2

/** Public answers for the given farms: reserves 1000 token / 4000 quote, supply 100, a quarter staked. */
function publicTable(list: FarmConfig[], overrides: ChainTable = {}): ChainTable {
  const table = farmChainTable(MASTER, list, {
    poolLength: 13n,
    perSecond: 1_500_000_000_000_000_000n,
    totalAlloc: 8000n,
    allocPoint: 4000n,
    tokenReserve: 1000n,
    quoteReserve: 4000n,
    lpSupply: 100n,
    masterLp: 25n,
  })
  return { ...table, ...overrides }
}

function answer(table: ChainTable, plan = planPublicReads([plsDex, dexZoq], MASTER)) {
  const log: string[] = []
  const results = plan.reads.map((r) => {
    const k = key(r.address, r.functionName, r.args)
    return k in table ? ({ status: 'success', result: table[k] } as const) : ({ status: 'failure', error: 'reverted' } as const)
  })
  return { log, decoded: () => decodePublicReads(plan, results, (message, error) => log.push(`${message}${error}`)) }
}

describe('planPublicReads', () => {
  test('one batch: three master reads, then seven per farm, requested pids only', () => {
    const plan = planPublicReads(farms, MASTER, [2, 9, 99])
    expect(plan.farms.map((f) => f.pid)).toEqual([2, 9])
    expect(plan.reads.map((r) => r.functionName)).toEqual([
      'poolLength',
      'zoqPerSecond',
      'totalAllocPoint',
      ...Array(2).fill(['balanceOf', 'balanceOf', 'balanceOf', 'totalSupply', 'decimals', 'decimals', 'poolInfo']).flat(),
    ])
    expect(planPublicReads(farms, MASTER).reads).toHaveLength(3 + 7 * 12)
  })
})

describe('decodePublicReads', () => {
  test('weights, multiplier, whole-token reserves and the staked part of the pair', () => {
    const { decoded } = answer(publicTable([plsDex, dexZoq]))
    const out = decoded()
    expect(out.poolLength).toBe(13)
    expect(out.regularZoqPerSecond).toBe(1.5)
    expect(out.farms[0]).toMatchObject({
      pid: 1,
      poolWeight: '0.5',
      multiplier: '40X',
      tokenAmountTotal: '1000',
      quoteTokenAmountTotal: '4000',
      lpTotalSupply: '100000000000000000000',
      // 4000 quote × 25 % staked × 2 sides
      lpTotalInQuoteToken: '2000',
      tokenPriceVsQuote: '4',
    })
  })

  test.each([
    ['pool count fails: no farm is kept', { [key(MASTER, 'poolLength')]: undefined }, [], 'Fetch MasterChef Farm Pool Length Error: reverted'],
    ['reward rate fails: it counts as 0', { [key(MASTER, 'zoqPerSecond')]: undefined }, [1, 2], 'Fetch MasterChef Token Per Time Error: reverted'],
    ['a pid at the pool count is dropped unread', { [key(MASTER, 'poolLength')]: 2n }, [1], undefined],
  ])('%s', (_, overrides, pids, logged) => {
    const table = publicTable([plsDex, dexZoq])
    for (const [k, v] of Object.entries(overrides))
      if (v === undefined) delete table[k]
      else table[k] = v
    const { decoded, log } = answer(table)
    const out = decoded()
    expect(out.farms.map((f) => f.pid)).toEqual(pids)
    expect(log).toEqual(logged ? [logged] : [])
    if (logged?.includes('Token Per Time')) expect(out.regularZoqPerSecond).toBe(0)
  })

  test('any other failed read of a kept farm fails the whole load', () => {
    const table = publicTable([plsDex, dexZoq])
    delete table[key(dexZoq.lpAddress, 'totalSupply')]
    expect(() => answer(table).decoded()).toThrow(FarmReadError)
    expect(() => answer(table).decoded()).toThrow('farm read failed: pid 2')
  })

  test('a farm beyond the pool count may fail its reads without failing the load', () => {
    const table = publicTable([plsDex], { [key(MASTER, 'poolLength')]: 2n })
    expect(
      answer(table)
        .decoded()
        .farms.map((f) => f.pid),
    ).toEqual([1])
  })
})

describe('farmAmounts', () => {
  const base = {
    farm: plsDex,
    tokenReserve: 0n,
    quoteReserve: 0n,
    masterBalance: 0n,
    lpSupply: 0n,
    tokenDecimals: 18n,
    quoteDecimals: 18n,
    allocPoint: 0n,
    totalAlloc: 0n,
  }
  test.each([
    ['an empty pair and no weight give zeros, never NaN', {}, { poolWeight: '0', multiplier: '0X', tokenPriceVsQuote: '0', lpTotalInQuoteToken: '0' }],
    ['a fractional multiplier', { allocPoint: 250n, totalAlloc: 1000n }, { poolWeight: '0.25', multiplier: '2.5X' }],
    [
      'reserves in whole tokens by their own decimals',
      { tokenReserve: 5n * 10n ** 6n, tokenDecimals: 6n, quoteReserve: 10n ** 18n },
      { tokenAmountTotal: '5', tokenPriceVsQuote: '0.2' },
    ],
    [
      'a token-only farm counts the master contract’s balance in tokens',
      { farm: { ...plsDex, isTokenOnly: true }, masterBalance: 3n * 10n ** 17n, lpSupply: 10n ** 18n, quoteReserve: 10n ** 20n },
      { lpTotalInQuoteToken: '0.3' },
    ],
  ])('%s', (_, raw, expected) => {
    expect(farmAmounts({ ...base, ...raw })).toMatchObject(expected)
  })
})
