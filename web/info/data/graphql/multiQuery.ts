import { REQUEST_TIMEOUT_MS } from '../constants'
import type { FetchFunction } from '../source'
import { graphqlClient, graphqlRequest, raceTimeout, type GraphQLEndpoint } from './request'

export const MULTI_QUERY_FAILURE = 'Failed to fetch info data'

export interface MultiQueryOptions {
  /** Posts the batches when the endpoint is given as a URL; a client brings its own. */
  fetch?: FetchFunction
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
  endpoint: GraphQLEndpoint,
  { fetch: fetchFn, batchSize = 1000, timeoutMs = REQUEST_TIMEOUT_MS, log = console.error }: MultiQueryOptions = {},
): Promise<Record<string, unknown> | undefined> {
  const merged: Record<string, unknown> = {}
  try {
    const client = typeof endpoint === 'string' ? graphqlClient(endpoint, fetchFn) : endpoint
    // a batch of no sub-queries would be an empty selection, which indexers reject
    for (let start = 0; start < subqueries.length; start += batchSize) {
      const batch = subqueries.slice(start, start + batchSize)
      const answer = await raceTimeout((signal) => graphqlRequest(client, buildQuery(batch), { signal }), timeoutMs)
      Object.assign(merged, answer)
      if (Object.keys(answer).length < batchSize) break
    }
    return merged
  } catch (error) {
    log(MULTI_QUERY_FAILURE, error)
    return undefined
  }
}
