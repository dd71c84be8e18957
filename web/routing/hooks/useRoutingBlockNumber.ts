import { useQuery } from '@tanstack/react-query'
import { getRoutingClient } from '../chain/readClient'
import { ensureRoutingConfigured } from '../config/deployment'

const BLOCK_POLL_MS = 10_000

/** The chain's latest block as route finding sees it, polled every 10 s and shared by every hook. */
export function useRoutingBlockNumber(chainId: number | undefined): bigint | undefined {
  const { data } = useQuery({
    queryKey: ['routing', 'blockNumber', chainId],
    queryFn: () => {
      ensureRoutingConfigured()
      return getRoutingClient(chainId!).getBlockNumber()
    },
    enabled: chainId !== undefined,
    refetchInterval: BLOCK_POLL_MS,
    refetchOnWindowFocus: false,
  })
  return data
}
