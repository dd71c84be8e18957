import { timeoutOf, type InfoSource } from '../source'
import { graphqlRequest, raceTimeout } from './request'

/** One request to the exchange subgraph, held to the same time-out as the batched look-ups. */
export function subgraphQuery(source: InfoSource, query: string): Promise<Record<string, unknown>> {
  return raceTimeout((signal) => graphqlRequest(source.subgraphUrl, query, { fetch: source.fetch, signal }), timeoutOf(source))
}
