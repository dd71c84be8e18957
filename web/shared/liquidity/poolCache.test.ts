import { beforeEach, describe, expect, test } from 'vitest'
import { getAddress } from 'viem'
import { ERC20Token, computePoolAddress } from '../../exchange'
import { pairFromReserves } from './pairFromReserves'
import { PoolCache } from './poolCache'

const token = (n: number) => new ERC20Token(369, getAddress(`0x${n.toString(16).padStart(40, '0')}`), 18, `T${n}`, `Token ${n}`)
const A = token(0x20)
const B = token(0x10)
const DEPLOYER = '0x3333333333333333333333333333333333333333'
const HASH = '0xe34f199b19b2b4f47f68442619d555527d244f78a3297ea89325f843f87b8b54'
const Q96 = 1n << 96n

beforeEach(() => PoolCache.clear())

describe('pool cache', () => {
  test('addresses are derived once per deployer, sorted pair and fee, in either token order', () => {
    const address = PoolCache.getPoolAddress(DEPLOYER, A, B, 500, HASH)
    expect(address).toBe(computePoolAddress({ deployerAddress: DEPLOYER, tokenA: B, tokenB: A, fee: 500, initCodeHashManualOverride: HASH }))
    expect(PoolCache.getPoolAddress(DEPLOYER, B, A, 500, HASH)).toBe(address)
    expect(PoolCache.getPoolAddress(DEPLOYER, A, B, 2500, HASH)).not.toBe(address)
    expect(PoolCache.sizes.addresses).toBe(2)
  })

  test('the same pool state gives the same object; any changed field a new one', () => {
    const pool = PoolCache.getPool(A, B, 500, Q96, 10n, 0, 0)
    expect(PoolCache.getPool(B, A, 500, Q96, 10n, 0, 0)).toBe(pool)
    expect(pool.token0).toBe(B)
    for (const changed of [
      PoolCache.getPool(A, B, 500, Q96, 11n, 0, 0),
      PoolCache.getPool(A, B, 500, Q96 + 1n, 10n, 0, 0),
      PoolCache.getPool(A, B, 500, Q96, 10n, 0, 65537),
    ]) {
      expect(changed).not.toBe(pool)
    }
    expect(PoolCache.getPool(A, B, 500, Q96, 10n, 0, 65537).feeProtocol).toBe(65537)
  })

  test('a list past 128 entries is cut to its newest 64 before the next lookup', () => {
    for (let i = 0; i < 129; i++) PoolCache.getPool(A, B, 500, Q96, BigInt(i + 1), 0)
    expect(PoolCache.sizes.pools).toBe(129)
    const newest = PoolCache.getPool(A, B, 500, Q96, 129n, 0)
    expect(PoolCache.sizes.pools).toBe(64)
    expect(PoolCache.getPool(A, B, 500, Q96, 129n, 0)).toBe(newest)
    PoolCache.getPool(A, B, 500, Q96, 1n, 0)
    expect(PoolCache.sizes.pools).toBe(65)
  })
})

describe('pair from reserves', () => {
  test.each([
    { kind: 'v2' as const, v1: false },
    { kind: 'v1' as const, v1: true },
  ])('reserve0 belongs to the token sorting first ($kind)', ({ kind, v1 }) => {
    const pair = pairFromReserves(A, B, [100n, 200n, 0], kind)
    expect(pair.reserveOf(B).quotient).toBe(100n)
    expect(pair.reserveOf(A).quotient).toBe(200n)
    expect(pair.isV1).toBe(v1)
  })
})
