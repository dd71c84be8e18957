import { describe, expect, test } from 'vitest'
import { pulsePriceReference } from './farmPrices'
import { farmsOfChain, farmUserAmounts, initialFarmsData, mergeFarmsByPid, resetFarmsUserData } from './farmsData'
import { getFarmConfig } from './farmTable'
import { fetchFarmsPublicData, fetchFarmUserData } from './fetchFarms'
import { fakeReader, farmChainTable, key, type ChainTable } from './test/fakeChain'
import { ACCOUNT, fixtureSettings, lpAddressOf, MASTER } from './test/fixtures'

const config = getFarmConfig(369, fixtureSettings)
const E18 = 10n ** 18n

/** Every farm: a pair of 1000 tokens and 1000 quote tokens, 100 LP of which 10 staked; pool weight 1/12. */
function chain(): ChainTable {
  const t = farmChainTable(MASTER, config, {
    poolLength: 13n,
    perSecond: E18,
    totalAlloc: 1200n,
    allocPoint: 100n,
    tokenReserve: 1000n,
    quoteReserve: 1000n,
    lpSupply: 100n,
    masterLp: 10n,
  })
  for (const f of config) {
    t[key(f.lpAddress, 'allowance', [ACCOUNT, MASTER])] = BigInt(f.pid)
    t[key(f.lpAddress, 'balanceOf', [ACCOUNT])] = BigInt(f.pid) * 10n
    t[key(MASTER, 'userInfo', [BigInt(f.pid), ACCOUNT])] = [BigInt(f.pid) * 100n, 7n]
    t[key(MASTER, 'pendingZoq', [BigInt(f.pid), ACCOUNT])] = BigInt(f.pid) * 1000n
  }
  return t
}

const reference = pulsePriceReference(lpAddressOf(6))

describe('fetchFarmsPublicData', () => {
  test('all farms in one round, priced', async () => {
    const read = fakeReader(chain())
    const data = await fetchFarmsPublicData({ farms: config, master: MASTER, reference, read })
    expect(read.rounds).toHaveLength(1)
    expect(data.poolLength).toBe(13)
    expect(data.regularZoqPerSecond).toBe(1)
    expect(data.farms.map((f) => f.pid)).toEqual(config.map((f) => f.pid))
    // every pair is 1:1, so WPLS = USDC = $1 and every token $1; 20 % of 2000 quote tokens staked
    for (const f of data.farms) {
      expect([f.tokenPriceUsd, f.quoteTokenPriceUsd, f.lpTotalInQuoteToken, f.multiplier, f.lpTokenPrice], `pid ${f.pid}`).toEqual([
        '1',
        '1',
        '200',
        '1X',
        '20',
      ])
    }
  })

  test('a chain without farms is refused; a failed round fails the load', async () => {
    await expect(fetchFarmsPublicData({ farms: [], master: MASTER, reference, read: fakeReader({}) })).rejects.toThrow('chain not supported')
    const failing = async () => {
      throw new Error('node down')
    }
    await expect(fetchFarmsPublicData({ farms: config, master: MASTER, reference, read: failing })).rejects.toThrow('node down')
  })
})

describe('fetchFarmUserData', () => {
  test.each([
    ['pool count known: only farms below it, no count read', 9, 4 * 8],
    ['pool count unknown: read in the same round', undefined, 1 + 4 * 12],
  ])('%s', async (_, poolLength, readCount) => {
    const table = chain()
    if (poolLength === undefined) table[key(MASTER, 'poolLength')] = 9n
    const read = fakeReader(table)
    const data = await fetchFarmUserData({ farms: config, master: MASTER, account: ACCOUNT, poolLength, read })
    expect(read.rounds.map((r) => r.length)).toEqual([readCount])
    expect(data.map((d) => d.pid)).toEqual([1, 2, 8, 3, 5, 6, 7, 4])
    expect(data.find((d) => d.pid === 8)!.userData).toEqual({ allowance: '8', tokenBalance: '80', stakedBalance: '800', earnings: '8000' })
  })

  test('a failed read of a read farm fails the load', async () => {
    const table = chain()
    delete table[key(MASTER, 'pendingZoq', [2n, ACCOUNT])]
    await expect(fetchFarmUserData({ farms: config, master: MASTER, account: ACCOUNT, poolLength: 13, read: fakeReader(table) })).rejects.toThrow(
      `farm read failed: pid 2 for ${ACCOUNT}`,
    )
  })
})

describe('farms data', () => {
  test('starts with user fields "0", merges by pid without erasing other fields, and resets user fields at once', async () => {
    const initial = initialFarmsData(config)
    expect(initial.every((f) => f.multiplier === undefined && f.userData?.stakedBalance === '0')).toBe(true)

    const read = fakeReader(chain())
    const publicData = await fetchFarmsPublicData({ farms: config, pids: [1, 2], master: MASTER, reference, read })
    const userData = await fetchFarmUserData({ farms: config, pids: [2, 3], master: MASTER, account: ACCOUNT, poolLength: 13, read })
    const merged = mergeFarmsByPid(mergeFarmsByPid(initial, userData), publicData.farms)
    const pid = (n: number) => merged.find((f) => f.pid === n)!
    expect([pid(1).multiplier, pid(1).userData?.earnings]).toEqual(['1X', '0'])
    expect([pid(2).multiplier, pid(2).userData?.earnings]).toEqual(['1X', '2000'])
    expect([pid(3).multiplier, pid(3).userData?.earnings]).toEqual([undefined, '3000'])
    expect(mergeFarmsByPid(merged, [{ pid: 99, lpSymbol: 'x' }])).toEqual(merged)

    const reset = resetFarmsUserData(merged)
    expect(reset.every((f) => f.userData?.earnings === '0' && f.userData.stakedBalance === '0')).toBe(true)
    expect(reset.find((f) => f.pid === 2)!.multiplier).toBe('1X')
  })
})

describe('farm user amounts and chains', () => {
  test.each([
    ['absent farm', undefined, ['0', '0', '0', '0']],
    ['no user data', { userData: undefined }, ['0', '0', '0', '0']],
    ['loaded', { userData: { allowance: '1', tokenBalance: '2', stakedBalance: '30000000000000000000000000000000', earnings: '4' } }, ['1', '2', '3e+31', '4']],
    ['malformed fields', { userData: { allowance: 'NaN', tokenBalance: '', stakedBalance: 'x', earnings: '5' } }, ['0', '0', '0', '5']],
  ])('%s', (_, farm, expected) => {
    const a = farmUserAmounts(farm)
    expect([a.allowance, a.tokenBalance, a.stakedBalance, a.earnings].map(String)).toEqual(expected)
  })

  test('only the farms of the active chain', () => {
    const data = initialFarmsData(config)
    expect(farmsOfChain(data, 369)).toHaveLength(12)
    expect(farmsOfChain(data, 1)).toEqual([])
  })
})
