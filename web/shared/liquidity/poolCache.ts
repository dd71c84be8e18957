import { Pool, computePoolAddress, type FeeAmount, type Token } from '../../exchange'

export type CachedPool = Pool & { feeProtocol?: number }

/**
 * Newest-first memo of derived pool addresses and built pools, so repeated
 * renders reuse one object per pool state. Each list is cut back to half its
 * bound once it grows past it.
 */
export class PoolCache {
  public static readonly MAX_ENTRIES = 128
  private static addresses: { key: string; address: `0x${string}` }[] = []
  private static pools: CachedPool[] = []

  private static trim<T>(list: T[]): T[] {
    return list.length > PoolCache.MAX_ENTRIES ? list.slice(0, PoolCache.MAX_ENTRIES / 2) : list
  }

  public static getPoolAddress(deployer: string, tokenA: Token, tokenB: Token, fee: FeeAmount, initCodeHash?: string): `0x${string}` {
    PoolCache.addresses = PoolCache.trim(PoolCache.addresses)
    const [token0, token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
    const key = `${deployer}:${token0.address}:${token1.address}:${fee}`
    const found = PoolCache.addresses.find((entry) => entry.key === key)
    if (found) return found.address
    const address = computePoolAddress({ deployerAddress: deployer, tokenA: token0, tokenB: token1, fee, initCodeHashManualOverride: initCodeHash })
    PoolCache.addresses.unshift({ key, address })
    return address
  }

  public static getPool(tokenA: Token, tokenB: Token, fee: FeeAmount, sqrtPriceX96: bigint, liquidity: bigint, tick: number, feeProtocol?: number): CachedPool {
    PoolCache.pools = PoolCache.trim(PoolCache.pools)
    const found = PoolCache.pools.find(
      (pool) =>
        pool.token0.equals(tokenA.sortsBefore(tokenB) ? tokenA : tokenB) &&
        pool.token1.equals(tokenA.sortsBefore(tokenB) ? tokenB : tokenA) &&
        pool.fee === fee &&
        pool.sqrtRatioX96 === sqrtPriceX96 &&
        pool.liquidity === liquidity &&
        pool.tickCurrent === tick &&
        // a changed protocol fee is a different pool state, not a cache hit
        pool.feeProtocol === feeProtocol,
    )
    if (found) return found
    const pool: CachedPool = Object.assign(new Pool(tokenA, tokenB, fee, sqrtPriceX96, liquidity, tick), { feeProtocol })
    PoolCache.pools.unshift(pool)
    return pool
  }

  /** Sizes of the two lists, for tests of the bound. */
  public static get sizes(): { addresses: number; pools: number } {
    return { addresses: PoolCache.addresses.length, pools: PoolCache.pools.length }
  }

  public static clear(): void {
    PoolCache.addresses = []
    PoolCache.pools = []
  }
}
