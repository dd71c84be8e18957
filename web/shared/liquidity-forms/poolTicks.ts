import { useQuery } from '@tanstack/react-query'
import { gql, request } from 'graphql-request'
import { MIN_TICK } from '../../exchange'
import { deployment } from '../../frame/config/deployment'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { TickRecord } from './core/tickChartData'

const PAGE_SIZE = 1000

const ALL_V3_TICKS = gql`
  query AllV3Ticks($poolAddress: String!, $lastTick: BigInt!, $pageSize: Int!) {
    ticks(first: $pageSize, skip: 0, where: { poolAddress: $poolAddress, tickIdx_gt: $lastTick }, orderBy: tickIdx) {
      tick: tickIdx
      liquidityNet
      liquidityGross
    }
  }
`

/** Every initialised tick of a pool (tick indices travel as the subgraph's BigInt text) from the subgraph, a page of 1000 at a time while pages come back full. */
export async function getPoolTicks(subgraphUrl: string, poolAddress: string): Promise<TickRecord[]> {
  const all: TickRecord[] = []
  let lastTick = MIN_TICK - 1
  for (;;) {
    const answer = await request<{ ticks: TickRecord[] }>(subgraphUrl, ALL_V3_TICKS, {
      poolAddress: poolAddress.toLowerCase(),
      lastTick: String(lastTick),
      pageSize: PAGE_SIZE,
    })
    const page = Array.isArray(answer?.ticks) ? answer.ticks : []
    all.push(...page)
    if (page.length < PAGE_SIZE) return all
    lastTick = Number(page[page.length - 1].tick)
    if (!Number.isFinite(lastTick)) return all
  }
}

/** A ticks request started this long ago is too old to stand in for the chart's first one. */
export const STARTED_TICKS_MAX_AGE_MS = 10_000

/**
 * Requests sent before their chart mounted, by query key, with their answer
 * once it is back; the first fetch of that key takes one.
 */
const startedTicks = new Map<string, { at: number; ticks: Promise<TickRecord[]>; answer?: TickRecord[] }>()

const ticksKey = (chainId: number, poolAddress: string | undefined) => ['v3-pool-ticks', chainId, poolAddress?.toLowerCase()] as const

/**
 * The answer of a request started for this key that is already back and still
 * young enough: the chart's query starts with it as its data, so the first
 * render that has the pool draws the chart instead of waiting for the query's
 * fetch to start after mounting and to report a task later. Left in place for
 * `initialDataUpdatedAt` to read the same entry; the query's next fetch drops it.
 */
function answeredStartedTicks(key: readonly unknown[], now: number) {
  const started = startedTicks.get(JSON.stringify(key))
  return started?.answer && now - started.at <= STARTED_TICKS_MAX_AGE_MS ? { answer: started.answer, at: started.at } : undefined
}

function takeStartedTicks(key: readonly unknown[], now: number): Promise<TickRecord[]> | undefined {
  const id = JSON.stringify(key)
  const started = startedTicks.get(id)
  startedTicks.delete(id)
  return started && now - started.at <= STARTED_TICKS_MAX_AGE_MS ? started.ticks : undefined
}

/**
 * Sends the ticks request of a pool the page already knows from its address,
 * while its scripts are still starting; the chart's first fetch of the same
 * pool and chain takes it instead of asking again, and later fetches ask the
 * subgraph as usual. Nothing without a subgraph.
 */
export function startPoolTicks(chainId: number, poolAddress: string, subgraphUrl: string | null | undefined, now = Date.now()): void {
  if (!subgraphUrl) return
  const id = JSON.stringify(ticksKey(chainId, poolAddress))
  if (startedTicks.has(id)) return
  const ticks = getPoolTicks(subgraphUrl, poolAddress)
  const started: { at: number; ticks: Promise<TickRecord[]>; answer?: TickRecord[] } = { at: now, ticks }
  // a failure is the chart's to show when it takes the request; unobserved it would be reported as unhandled
  ticks.then(
    (answer) => (started.answer = answer),
    () => undefined,
  )
  startedTicks.set(id, started)
}

export const poolTicksQueryOptions = (
  chainId: number,
  poolAddress: string | undefined,
  subgraphUrl: string | null | undefined,
  now: () => number = Date.now,
) => {
  const queryKey = ticksKey(chainId, poolAddress)
  return {
    queryKey,
    queryFn: () =>
      takeStartedTicks(queryKey, now()) ?? (subgraphUrl && poolAddress ? getPoolTicks(subgraphUrl, poolAddress) : Promise.resolve([] as TickRecord[])),
    initialData: () => answeredStartedTicks(queryKey, now())?.answer,
    initialDataUpdatedAt: () => answeredStartedTicks(queryKey, now())?.at,
    enabled: Boolean(poolAddress),
    refetchInterval: 30_000,
    refetchOnMount: false,
    refetchOnReconnect: false,
    refetchOnWindowFocus: false,
  }
}

/** The pool's ticks for the liquidity chart; empty without a subgraph. */
export function usePoolTicks(poolAddress: string | undefined) {
  const { chainId } = useActiveChainId()
  return useQuery(poolTicksQueryOptions(chainId, poolAddress, deployment.services.subgraphV3))
}
