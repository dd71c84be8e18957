import { beforeAll, describe, expect, test } from 'vitest'
import { getPoolAddress } from '../../exchange'
import { selectPools } from '../candidates/poolSelection'
import { getPairCombinations } from '../candidates/pairCombinations'
import { DEFAULT_POOL_SELECTOR_CONFIG, poolSelectorConfigFor } from '../config/constants'
import { PoolType } from '../../exchange'
import type { CandidatePool } from '../types'
import { DAI, DEX, TA, TB, TC, USDC, USDT, WPLS, useTestRouting, v2, v3 } from './fixtures'

let bases: (typeof DEX)[]
beforeAll(() => {
  bases = useTestRouting().baseTokens
})

const names = (pools: CandidatePool[]) =>
  pools.map((p) => (p.type === PoolType.V2 ? `${p.reserve0.currency.symbol}-${p.reserve1.currency.symbol}` : getPoolAddress(p)))

describe('getPairCombinations', () => {
  test('direct pair, each token with every base, base with base, no self pairs', () => {
    const combos = getPairCombinations(TA, TB)
    // 1 direct + 4 + 4 with bases + 4×3 ordered base pairs
    expect(combos).toHaveLength(1 + 4 + 4 + 12)
    expect(combos.some(([a, b]) => a.equals(b))).toBe(false)
    expect(combos[0]).toEqual([TA, TB])
  })
  test('a base on one side drops its pairing with itself', () => {
    expect(getPairCombinations(WPLS, TB).some(([a, b]) => a.equals(b))).toBe(false)
    expect(getPairCombinations(WPLS, TB)).toHaveLength(1 + 3 + 4 + 12)
  })
  test('memoised per unordered pair', () => {
    expect(getPairCombinations(TB, TA)).toBe(getPairCombinations(TA, TB))
  })
})

describe('selectPools', () => {
  const config = {
    ...DEFAULT_POOL_SELECTOR_CONFIG,
    topN: 1,
    topNDirectSwaps: 1,
    topNTokenInOut: 1,
    topNSecondHop: 1,
    topNWithEachBaseToken: 1,
    topNWithBaseToken: 2,
  }

  test('nothing without both tokens or without pools', () => {
    expect(selectPools(undefined, TB, [v2(TA, TB)], config, bases, WPLS)).toEqual([])
    expect(selectPools(TA, TB, [], config, bases, WPLS)).toEqual([])
  })

  test('steps in order, highest TVL first within each; the two second-hop searches may pick the same pool', () => {
    const pools = [
      v2(TA, DEX, 1n, 1n, 50n),
      v2(TA, WPLS, 1n, 1n, 90n),
      v2(TA, DAI, 1n, 1n, 70n),
      v2(TB, USDC, 1n, 1n, 60n),
      v2(TA, TB, 1n, 1n, 10n),
      v2(TA, TB, 2n, 2n, 5n), // a weaker direct record
      v2(USDT, USDC, 1n, 1n, 1000n),
      v2(TB, TC, 1n, 1n, 40n),
      v2(WPLS, TC, 1n, 1n, 30n),
    ]
    const selected = selectPools(TA, TB, pools, config, bases, WPLS)
    expect(names(selected)).toEqual([
      'WPLS-TA', // with base in: best per base, then the best 2
      'DAI-TA',
      'USDC-TB', // with base out
      'TA-TB', // direct: the higher-TVL record
      // native pairings: WPLS-TA already taken, none with TB
      'USDC-USDT', // top by TVL
      'DEX-TA', // token in
      'TB-TC', // token out
      'WPLS-TC', // second hop from A (through WPLS)
      'WPLS-TC', // second hop from B (through TC)
    ])
    expect(selected.every((p) => !('tvlUSD' in p))).toBe(true)
  })

  test.each([
    ['V2', PoolType.V2, 19],
    ['V3', PoolType.V3, 20],
  ] as const)('%s: with liquidity everywhere the selection stays within its ceiling', (_name, type, ceiling) => {
    const tokens = [TA, TB, TC, WPLS, DEX, DAI, USDC, USDT]
    const pools: CandidatePool[] = []
    let tvl = 1n
    for (let i = 0; i < tokens.length; i++)
      for (let j = i + 1; j < tokens.length; j++) {
        if (type === PoolType.V2) pools.push(v2(tokens[i], tokens[j], 1n, 1n, (tvl = (tvl * 7919n) % 10007n)))
        else for (const fee of [100, 500, 2500, 10000] as const) pools.push(v3(tokens[i], tokens[j], fee, 0n))
      }
    const selected = selectPools(TA, TB, pools, poolSelectorConfigFor(369, type), bases, WPLS)
    expect(selected.length).toBeGreaterThan(ceiling - 5)
    expect(selected.length).toBeLessThanOrEqual(ceiling)
    // only the last two (second-hop) entries may repeat an earlier pool
    expect(new Set(selected.slice(0, -2)).size).toBe(selected.length - 2)
  })
})
