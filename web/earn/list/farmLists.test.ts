import { describe, expect, test } from 'vitest'
import { getFarmConfig } from '../data/farmTable'
import { fixtureSettings } from '../data/test/fixtures'
import type { Farm } from '../data/types'
import { farmListKindOf, hasStakeInFinishedFarms, listedFarms, nextRowLimit, searchFarms, sortFarms, type FarmRowFigures } from './farmLists'

const config = getFarmConfig(369, fixtureSettings)
const zero0 = { ...config[0], pid: 0, lpSymbol: 'DEX' }
const farm = (pid: number, extra: Partial<Farm> = {}): Farm => ({ ...config.find((f) => f.pid === pid)!, ...extra })
const staked = (amount: string) => ({ userData: { allowance: '0', tokenBalance: '0', stakedBalance: amount, earnings: '0' } })

describe('which farms a list shows', () => {
  const farms: Farm[] = [
    { ...zero0, multiplier: '0X' },
    farm(1, { multiplier: '40X', ...staked('5') }),
    farm(2, { multiplier: '0X', ...staked('3') }),
    farm(3, { multiplier: '0X' }),
    farm(12, { multiplier: '10X' }),
    farm(8), // public data not read yet
  ]
  test.each([
    ['live, pool count unknown', { kind: 'live', stakedOnly: false }, [1, 12, 8]],
    ['live, pid 12 beyond the pool count', { kind: 'live', poolLength: 12, stakedOnly: false }, [1, 8]],
    ['finished', { kind: 'finished', stakedOnly: false }, [2, 3]],
    ['finished, staked only', { kind: 'finished', stakedOnly: true }, [2]],
    ['live, staked only', { kind: 'live', stakedOnly: true }, [1]],
    ['archived lists all but pid 0', { kind: 'archived', stakedOnly: false }, [1, 2, 3, 12, 8]],
  ] as const)('%s', (_name, options, pids) => {
    expect(listedFarms(farms, options).map((f) => f.pid)).toEqual(pids)
  })

  test('the routes and the finished tab’s dot', () => {
    expect(['/earn', '/earn/history', '/earn/archived'].map(farmListKindOf)).toEqual(['live', 'finished', 'archived'])
    expect(hasStakeInFinishedFarms(farms)).toBe(true)
    expect(hasStakeInFinishedFarms(farms.filter((f) => f.pid !== 2))).toBe(false)
  })
})

describe('search', () => {
  test.each([
    ['pls dex', ['PLS-DEX LP']],
    ['pls-zoq', ['PLS-ZOQ-v1-1% LP', 'PLS-ZOQ LP']],
    ['  DEX   usdc ', ['DEX-USDC LP']],
    ['τ', ['PLS-WETH LP', 'PLS-PWBTC LP']],
    ['plp', ['PLS-GROYPER-PLSX-PLP']],
    ['', config.map((f) => f.lpSymbol)],
    ['nothing', []],
  ])('%j', (query, symbols) => {
    expect(searchFarms(config, query).map((f) => f.lpSymbol)).toEqual(symbols)
  })

  test('tau reads as t in the query and in the symbol', () => {
    const farms = [{ lpSymbol: 'ΤEST-DEX LP' }, { lpSymbol: 'PLS-DEX LP' }]
    expect(searchFarms(farms, 'τest')).toEqual([farms[0]])
  })
})

describe('sort and paging', () => {
  const row = (pid: number, apr: number | null, liquidity: number | null, earnings: string): FarmRowFigures => ({
    farm: farm(pid, { userData: { allowance: '0', tokenBalance: '0', stakedBalance: '0', earnings } }),
    apr,
    lpRewardsApr: 0,
    liquidity,
  })
  const rows = [row(1, 5, 100, '3'), row(2, null, 300, '0'), row(8, 50, null, '9'), row(12, 5, 200, '1')]
  test.each([
    ['hot', [1, 2, 8, 12]],
    ['apr', [8, 1, 12, 2]],
    ['earned', [8, 1, 12, 2]],
    ['liquidity', [2, 12, 1, 8]],
  ] as const)('%s', (option, pids) => {
    expect(sortFarms(rows, option).map((r) => r.farm.pid)).toEqual(pids)
  })

  test('the limit grows by 13 only while every allowed row is shown', () => {
    expect(nextRowLimit(13, 13)).toBe(26)
    expect(nextRowLimit(26, 20)).toBe(26)
  })
})
