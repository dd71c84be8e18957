import { useQuery } from '@tanstack/react-query'
import { routingBlockNumberQuery } from './queries'

/** The chain's latest block as route finding sees it, polled every 10 s and shared by every hook. */
export function useRoutingBlockNumber(chainId: number | undefined): bigint | undefined {
  return useQuery(routingBlockNumberQuery(chainId)).data
}
