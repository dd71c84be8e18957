import { useQuery } from '@tanstack/react-query'
import { useEffect, useMemo, useRef } from 'react'
import type { Currency, PoolType } from '../../exchange'
import { ALL_POOL_TYPES } from '../../routing/config/constants'
import type { CandidatePool } from '../../routing/types'
import { stableCandidatePoolsQuery, v2CandidatePoolsQuery, v3CandidatePoolsQuery } from './queries'

export interface CommonPoolsOptions {
  blockNumber?: bigint
  enabled?: boolean
  allowedPoolTypes?: PoolType[]
}

export interface CommonPools {
  pools: CandidatePool[] | undefined
  loading: boolean
  syncing: boolean
  refresh: () => void
}

/** Candidate pools of a pair on the page: V2, then V3, then stable pools, once every source has answered or given up. */
export function useCommonPoolsWithoutTicks(currencyA: Currency | undefined, currencyB: Currency | undefined, options: CommonPoolsOptions = {}): CommonPools {
  const { blockNumber, enabled = true, allowedPoolTypes = ALL_POOL_TYPES } = options
  const v2 = useQuery({ ...v2CandidatePoolsQuery(currencyA, currencyB, undefined), enabled: enabled && v2CandidatePoolsQuery(currencyA, currencyB).enabled })
  const v3 = useQuery({ ...v3CandidatePoolsQuery(currencyA, currencyB, undefined), enabled: enabled && v3CandidatePoolsQuery(currencyA, currencyB).enabled })
  const stableOptions = stableCandidatePoolsQuery(currencyA, currencyB, blockNumber)
  const stable = useQuery({ ...stableOptions, enabled: enabled && stableOptions.enabled })

  // stable pools follow the chain: a newer block re-fetches them
  const lastBlock = useRef<bigint | undefined>(undefined)
  const refetchStable = stable.refetch
  useEffect(() => {
    if (blockNumber === undefined || !stableOptions.enabled) return
    if (lastBlock.current !== undefined && blockNumber > lastBlock.current) void refetchStable()
    lastBlock.current = blockNumber
  }, [blockNumber, stableOptions.enabled, refetchStable])

  const ready = [v2, v3, stable].every((q) => q.data !== undefined || !q.isFetching)
  const pools = useMemo(() => {
    if (!ready) return undefined
    const merged = [...(v2.data ?? []), ...(v3.data ?? []), ...(stable.data ?? [])]
    return merged.filter((pool) => allowedPoolTypes.includes(pool.type))
  }, [ready, v2.data, v3.data, stable.data, allowedPoolTypes])

  return {
    pools,
    loading: !ready,
    syncing: v2.isFetching || v3.isFetching || stable.isFetching,
    refresh: () => {
      void v2.refetch()
      void v3.refetch()
      void stable.refetch()
    },
  }
}
