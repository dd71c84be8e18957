import { involvesCurrency, type PoolRecord } from '../../exchange'
import type { CandidatePool, PoolProvider, PoolProviderQuery } from '../types'

/** Whether the pool belongs to one of the asked pairs (it involves both currencies of some pair). */
export function matchesPairs(pool: PoolRecord, pairs: PoolProviderQuery['pairs']): boolean {
  if (!pairs || pairs.length === 0) return true
  return pairs.some(([a, b]) => involvesCurrency(pool, a) && involvesCurrency(pool, b))
}

/** A pool provider over a fixed list, filtered by type and, when pairs are asked for, by pair. */
export function createStaticPoolProvider(pools: CandidatePool[]): PoolProvider {
  return {
    async getCandidatePools({ protocols, pairs }) {
      return pools.filter((pool) => (!protocols || protocols.includes(pool.type)) && matchesPairs(pool, pairs))
    },
  }
}
