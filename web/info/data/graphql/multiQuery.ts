import { REQUEST_TIMEOUT_MS } from '../constants'
import type { FetchFunction } from '../source'
import { graphqlRequest, raceTimeout } from './request'

export const MULTI_QUERY_FAILURE = 'Failed to fetch info data'

export interface MultiQueryOptions {
  fetch: FetchFunction
  batchSize?: number
  timeoutMs?: number
  log?: (message: string, error?: unknown) => void
}

/**
 * Sends the sub-queries in consecutive batches and merges the aliased answers. It stops
 * early when a batch comes back with fewer members than asked for. Any failure gives
 * `undefined` (logged), never a partial answer.
 */
export async function multiQuery(
  buildQuery: (subqueries: string[]) => string,
  subqueries: readonly string[],
  endpoint: string,
  { fetch: fetchFn, batchSize = 1000, timeoutMs = REQUEST_TIMEOUT_MS, log = console.error }: MultiQueryOptions,
): Promise<Record<string, unknown> | undefined> {
  const merged: Record<string, unknown> = {}
  try {
    // a batch of no sub-queries would be an empty selection, which indexers reject
    for (let start = 0; start < subqueries.length; start += batchSize) {
      const batch = subqueries.slice(start, start + batchSize)
      const answer = await raceTimeout(graphqlRequest(fetchFn, endpoint, buildQuery(batch)), timeoutMs)
      Object.assign(merged, answer)
      if (Object.keys(answer).length < batchSize) break
    }
    return merged
  } catch (error) {
    log(MULTI_QUERY_FAILURE, error)
    return undefined
  }
}
