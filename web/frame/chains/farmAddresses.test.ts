import { afterEach, describe, expect, test, vi } from 'vitest'

const FARM = '0x1111111111111111111111111111111111111111'
const POSITION_FARM = '0x2222222222222222222222222222222222222222'

/** The contract tables as a deployment with these contract settings yields them. */
async function tablesFor(contracts: Record<string, string | null>) {
  vi.resetModules()
  vi.doMock('../config/deployment', () => ({ deployment: { chain: { multicall3: FARM }, contracts } }))
  return import('./contracts')
}

afterEach(() => {
  vi.doUnmock('../config/deployment')
  vi.resetModules()
})

describe('the farm that holds staked positions', () => {
  test.each([
    ['one farm for both (no position key)', { masterChef: FARM }, FARM, FARM],
    ['one farm for both (position key null)', { masterChef: FARM, masterChefV3: null }, FARM, FARM],
    ['a separate position farm', { masterChef: FARM, masterChefV3: POSITION_FARM }, FARM, POSITION_FARM],
    ['only a position farm', { masterChef: null, masterChefV3: POSITION_FARM }, undefined, POSITION_FARM],
    ['no farm at all', { masterChef: null, masterChefV3: null }, undefined, undefined],
  ])('%s', async (_, contracts, lpFarm, positionFarm) => {
    const { MASTER_CHEF_ADDRESSES, MASTER_CHEF_V3_ADDRESSES } = await tablesFor(contracts)
    expect(MASTER_CHEF_ADDRESSES[369]).toBe(lpFarm)
    expect(MASTER_CHEF_V3_ADDRESSES[369]).toBe(positionFarm)
  })
})
