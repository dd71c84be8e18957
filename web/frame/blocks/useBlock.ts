import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useEffect } from 'react'
import { FAST_INTERVAL, SLOW_INTERVAL } from '../chains/constants'
import { getViemClients } from '../chains/clients'
import type { ChainId } from '../chains/chainId'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { knownChainHead, onChainHead } from './knownHead'

const cacheOnly = { enabled: false, staleTime: Infinity, gcTime: Infinity } as const

function useCached(key: string, chainId: number): number {
  const { data } = useQuery<number>({ queryKey: [key, chainId], queryFn: () => 0, ...cacheOnly })
  return data ?? 0
}

/**
 * Watches new blocks of the active chain and runs the two refresh clocks
 * (mounted once by the shell). A head learned from a page's early batch
 * counts as the current block until the watcher reports a newer one; the
 * block's time and the initial block still come from the watcher.
 */
export function usePollBlockNumber() {
  const { chainId } = useActiveChainId()
  const queryClient = useQueryClient()
  useEffect(() => {
    const adoptHead = (headChainId: number, number: number) => {
      if (headChainId !== chainId) return
      if (number > (queryClient.getQueryData<number>(['blockNumber', chainId]) ?? 0)) queryClient.setQueryData(['blockNumber', chainId], number)
    }
    const known = knownChainHead(chainId)
    if (known !== undefined) adoptHead(chainId, known)
    return onChainHead(adoptHead)
  }, [chainId, queryClient])
  useEffect(() => {
    const client = getViemClients(chainId as ChainId)
    if (!client) return undefined
    return client.watchBlocks({
      emitOnBegin: true,
      onBlock: (block) => {
        const number = Number(block.number)
        const timestamp = Number(block.timestamp)
        const previous = queryClient.getQueryData<number>(['blockNumber', chainId]) ?? 0
        if (number < previous) return
        queryClient.setQueryData(['blockNumber', chainId], number)
        queryClient.setQueryData(['blockTimestamp', chainId], timestamp)
        if (!queryClient.getQueryData(['initialBlockNumber', chainId])) {
          queryClient.setQueryData(['initialBlockNumber', chainId], number)
          queryClient.setQueryData(['initialBlockTimestamp', chainId], timestamp)
        }
      },
      onError: (error) => console.error('block watch failed', error),
    })
  }, [chainId, queryClient])

  for (const interval of [FAST_INTERVAL, SLOW_INTERVAL]) {
    // eslint-disable-next-line react-hooks/rules-of-hooks
    useQuery({
      queryKey: [interval, 'blockNumber', chainId],
      queryFn: () => queryClient.getQueryData<number>(['blockNumber', chainId]) ?? 0,
      refetchInterval: interval,
      refetchOnWindowFocus: false,
    })
  }
}

export function useCurrentBlock(): number {
  const { chainId } = useActiveChainId()
  // A head learned before the shell mounted already counts on the first render, before the
  // watcher's effect has copied it into the cache: results stored at it are current at once.
  return useCached('blockNumber', chainId) || (knownChainHead(chainId) ?? 0)
}

export function useCurrentBlockTimestamp(): number {
  const { chainId } = useActiveChainId()
  return useCached('blockTimestamp', chainId)
}

export function useInitialBlock(): number {
  const { chainId } = useActiveChainId()
  return useCached('initialBlockNumber', chainId)
}

/** The fast (10 s) or slow (60 s) refresh clock's latest value, for keying periodic reads. */
export function useRefreshBlockNumber(interval: typeof FAST_INTERVAL | typeof SLOW_INTERVAL): number {
  const { chainId } = useActiveChainId()
  const { data } = useQuery<number>({ queryKey: [interval, 'blockNumber', chainId], ...cacheOnly })
  return data ?? 0
}
