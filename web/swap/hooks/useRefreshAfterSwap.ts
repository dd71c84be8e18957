import { useQueryClient } from '@tanstack/react-query'
import { useCallback } from 'react'
import { getViemClients } from '../../frame/chains/clients'
import type { ChainId } from '../../frame/chains/chainId'

const POOL_KEYS = [['V2_Candidate_Pools'], ['v3_candidate_pools'], ['Stable', 'pools'], ['v1Quote']]

/**
 * Once the user's own swap is mined, the pools it moved are read again and
 * the search runs again on them: the next quote must not come from reserves
 * the user has just changed.
 */
export function useRefreshAfterSwap(chainId: number, refreshTrade: () => void) {
  const queryClient = useQueryClient()
  return useCallback(
    (hash: `0x${string}`) => {
      void getViemClients(chainId as ChainId)
        .waitForTransactionReceipt({ hash })
        .then(() => Promise.all(POOL_KEYS.map((queryKey) => queryClient.invalidateQueries({ queryKey }))))
        .then(() => refreshTrade())
        .catch(() => undefined)
    },
    [chainId, queryClient, refreshTrade],
  )
}
