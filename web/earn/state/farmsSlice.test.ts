import { configureStore } from '@reduxjs/toolkit'
import { describe, expect, test } from 'vitest'
import { pulsePriceReference } from '../data/farmPrices'
import { getFarmConfig } from '../data/farmTable'
import { farmChainTable, fakeReader, key, type ChainTable } from '../data/test/fakeChain'
import { ACCOUNT, fixtureSettings, MASTER } from '../data/test/fixtures'
import { createFarmsActions, farmsSlice, type FarmsEnvironment } from './farmsSlice'

const config = getFarmConfig(369, fixtureSettings)
const pids = config.map((f) => f.pid)

function userAnswers(table: ChainTable, stakedByPid: Record<number, bigint>) {
  for (const f of config) {
    table[key(f.lpAddress, 'allowance', [ACCOUNT, MASTER])] = 5n
    table[key(f.lpAddress, 'balanceOf', [ACCOUNT])] = 7n
    table[key(MASTER, 'userInfo', [BigInt(f.pid), ACCOUNT])] = [stakedByPid[f.pid] ?? 0n, 0n]
    table[key(MASTER, 'pendingZoq', [BigInt(f.pid), ACCOUNT])] = 11n
  }
  return table
}

function setup(table: ChainTable, loadConfig: FarmsEnvironment['loadConfig'] = async (chainId) => (chainId === 369 ? config : [])) {
  const reader = fakeReader(table)
  const messages: string[] = []
  const env: FarmsEnvironment = {
    loadConfig,
    master: () => MASTER,
    reader: () => reader,
    reference: () => pulsePriceReference(fixtureSettings.lpAddresses[6]),
    log: (message) => messages.push(message),
  }
  const store = configureStore({ reducer: { farms: farmsSlice.reducer } })
  return { store, actions: createFarmsActions(env), reader, messages }
}

const chainTable = (poolLength = 13n) =>
  farmChainTable(MASTER, config, {
    poolLength,
    perSecond: 10n ** 18n,
    totalAlloc: 1200n,
    allocPoint: 100n,
    tokenReserve: 4n,
    quoteReserve: 8n,
    lpSupply: 10n,
    masterLp: 5n,
  })

describe('farms slice', () => {
  test('public data: configuration laid in first, one read round, fields merged by pid', async () => {
    const { store, actions, reader } = setup(chainTable())
    await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    const state = store.getState().farms
    expect(state.chainId).toBe(369)
    expect(state.poolLength).toBe(13)
    expect(state.regularZoqPerSecond).toBe(1)
    expect(reader.rounds).toHaveLength(1)
    expect(state.data.map((f) => f.pid)).toEqual(pids)
    expect(state.data.every((f) => f.multiplier === '1X' && f.userData?.stakedBalance === '0')).toBe(true)
    expect(Object.values(state.loadingKeys)).toEqual([false])
  })

  test('farms at or beyond the pool count stay unread placeholders', async () => {
    const { store, actions } = setup(chainTable(4n))
    await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    const byPid = Object.fromEntries(store.getState().farms.data.map((f) => [f.pid, f]))
    expect(byPid[3].multiplier).toBe('1X')
    expect(byPid[4].multiplier).toBeUndefined()
    expect(byPid[12].multiplier).toBeUndefined()
  })

  test('an identical request in flight is skipped; a different one is not', async () => {
    const { store, actions, reader, messages } = setup(chainTable())
    const first = store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    const second = store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    const other = store.dispatch(actions.fetchFarmsPublicDataAsync({ pids: [1], chainId: 369 }))
    await Promise.all([first, second, other])
    expect(reader.rounds).toHaveLength(2)
    expect(messages).toEqual(['farms/fetchFarmsPublicDataAsync skipped: an identical request is in flight'])
  })

  test('user data land by pid; a reset zeroes every farm at once', async () => {
    const { store, actions } = setup(userAnswers(chainTable(), { 3: 42n }))
    await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    await store.dispatch(actions.fetchFarmUserDataAsync({ account: ACCOUNT, pids, chainId: 369 }))
    let state = store.getState().farms
    expect(state.userDataLoaded).toBe(true)
    expect(state.data.find((f) => f.pid === 3)?.userData).toEqual({ allowance: '5', tokenBalance: '7', stakedBalance: '42', earnings: '11' })
    // reloading one farm keeps the others' fields
    await store.dispatch(actions.fetchFarmUserDataAsync({ account: ACCOUNT, pids: [1], chainId: 369 }))
    state = store.getState().farms
    expect(state.data.find((f) => f.pid === 3)?.userData?.stakedBalance).toBe('42')
    expect(state.data.find((f) => f.pid === 3)?.multiplier).toBe('1X')
    store.dispatch({ type: 'global/resetUserState', payload: { chainId: 369 } })
    state = store.getState().farms
    expect(state.userDataLoaded).toBe(false)
    expect(state.data.every((f) => f.userData?.stakedBalance === '0' && f.userData.earnings === '0')).toBe(true)
  })

  test('failures: an unsupported chain is refused, a failed read keeps the last data', async () => {
    const table = chainTable()
    const { store, actions } = setup(table)
    const refused = await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids: [], chainId: 1 }))
    expect(refused.type).toBe('farms/fetchFarmsPublicDataAsync/rejected')
    expect((refused as { error: { message: string } }).error.message).toBe('chain not supported')

    await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    const before = store.getState().farms.data
    delete table[key(config[0].lpAddress, 'totalSupply')]
    const failed = await store.dispatch(actions.fetchFarmsPublicDataAsync({ pids, chainId: 369 }))
    expect(failed.type).toBe('farms/fetchFarmsPublicDataAsync/rejected')
    expect(store.getState().farms.data).toBe(before)
  })
})
