import { useQuery } from '@tanstack/react-query'
import { gql, request } from 'graphql-request'
import { MIN_TICK } from '../../exchange'
import { deployment } from '../../frame/config/deployment'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { TickRecord } from './core/tickChartData'

const PAGE_SIZE = 1000

const ALL_V3_TICKS = gql`
  query AllV3Ticks($poolAddress: String!, $lastTick: Int!, $pageSize: Int!) {
    ticks(first: $pageSize, skip: 0, where: { poolAddress: $poolAddress, tickIdx_gt: $lastTick }, orderBy: tickIdx) {
      tick: tickIdx
      liquidityNet
      liquidityGross
    }
  }
`

/** Every initialised tick of a pool from the subgraph, a page of 1000 at a time while pages come back full. */
export async function getPoolTicks(subgraphUrl: string, poolAddress: string): Promise<TickRecord[]> {
  const all: TickRecord[] = []
  let lastTick = MIN_TICK - 1
  for (;;) {
    const answer = await request<{ ticks: TickRecord[] }>(subgraphUrl, ALL_V3_TICKS, { poolAddress: poolAddress.toLowerCase(), lastTick, pageSize: PAGE_SIZE })
    const page = Array.isArray(answer?.ticks) ? answer.ticks : []
    all.push(...page)
    if (page.length < PAGE_SIZE) return all
    lastTick = Number(page[page.length - 1].tick)
    if (!Number.isFinite(lastTick)) return all
  }
}

export const poolTicksQueryOptions = (chainId: number, poolAddress: string | undefined, subgraphUrl: string | null | undefined) => ({
  queryKey: ['v3-pool-ticks', chainId, poolAddress?.toLowerCase()],
  queryFn: () => (subgraphUrl && poolAddress ? getPoolTicks(subgraphUrl, poolAddress) : Promise.resolve([] as TickRecord[])),
  enabled: Boolean(poolAddress),
  refetchInterval: 30_000,
  refetchOnMount: false,
  refetchOnReconnect: false,
  refetchOnWindowFocus: false,
})

/** The pool's ticks for the liquidity chart; empty without a subgraph. */
export function usePoolTicks(poolAddress: string | undefined) {
  const { chainId } = useActiveChainId()
  return useQuery(poolTicksQueryOptions(chainId, poolAddress, deployment.services.subgraphV3))
}
