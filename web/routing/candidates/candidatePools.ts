import type { ReadClient } from '../chain/createReadClient'

import { PoolType, type Currency } from '../../exchange'
import { ALL_POOL_TYPES } from '../config/constants'
import type { CandidatePool, PoolProvider } from '../types'
import { getV2CandidatePools } from './v2CandidatePools'
import { getStableCandidatePools, getV3CandidatePools } from './v3CandidatePools'
import { matchesPairs } from './staticPoolProvider'
import type { FetchLike } from './tokenPrices'

export interface CandidatePoolParams {
  currencyA?: Currency
  currencyB?: Currency
  client?: ReadClient
  blockNumber?: bigint
  protocols?: PoolType[]
  fetchImpl?: FetchLike
}

/** All sources at once; a failing source counts as empty. V2, then V3, then stable pools. */
export async function getCandidatePools({ protocols = ALL_POOL_TYPES, ...params }: CandidatePoolParams): Promise<CandidatePool[]> {
  const empty = async () => [] as CandidatePool[]
  const safe = (run: () => Promise<CandidatePool[]>) => run().catch(() => [] as CandidatePool[])
  const [v2, v3, stable] = await Promise.all([
    protocols.includes(PoolType.V2) ? safe(() => getV2CandidatePools(params)) : empty(),
    protocols.includes(PoolType.V3) ? safe(() => getV3CandidatePools(params)) : empty(),
    protocols.includes(PoolType.STABLE) ? safe(() => getStableCandidatePools(params)) : empty(),
  ])
  return [...v2, ...v3, ...stable]
}

/** A pool provider that gathers candidates from the chain on every call (the page's fallback search and the benchmark). */
export function createOnChainPoolProvider({ client, fetchImpl }: { client: ReadClient; fetchImpl?: FetchLike }): PoolProvider {
  return {
    async getCandidatePools({ currencyA, currencyB, blockNumber, protocols, pairs }) {
      const pools = await getCandidatePools({
        currencyA,
        currencyB,
        client,
        fetchImpl,
        protocols,
        blockNumber: blockNumber === undefined ? undefined : BigInt(blockNumber),
      })
      return pools.filter((pool) => matchesPairs(pool, pairs))
    },
  }
}
