import type { FetchFunction } from '../source'
import { record } from './answer'

export class GraphQLRequestError extends Error {
  public constructor(message: string) {
    super(message)
    this.name = 'GraphQLRequestError'
  }
}

export const timeoutMessage = (timeoutMs: number): string => `Request timed out after ${timeoutMs} milliseconds`

/** Rejects after the time-out unless the request settles first; the timer never outlives the race. */
export function raceTimeout<T>(request: Promise<T>, timeoutMs: number): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(timeoutMessage(timeoutMs))), timeoutMs)
  })
  return Promise.race([request, expiry]).finally(() => clearTimeout(timer))
}

/** Posts one GraphQL document and gives its `data` object; an HTTP failure or a GraphQL error throws. */
export async function graphqlRequest(fetchFn: FetchFunction, url: string, query: string): Promise<Record<string, unknown>> {
  // an empty endpoint would post to the page's own address
  if (!url) throw new GraphQLRequestError('No GraphQL endpoint is set')
  const response = await fetchFn(url, {
    method: 'POST',
    headers: { 'content-type': 'application/json', accept: 'application/json' },
    body: JSON.stringify({ query }),
  })
  if (!response.ok) throw new GraphQLRequestError(`GraphQL request failed with status ${response.status}`)
  const body = record(await response.json(), 'GraphQL response')
  if (Array.isArray(body.errors) && body.errors.length > 0) {
    const first = body.errors[0] as { message?: unknown } | null
    throw new GraphQLRequestError(typeof first?.message === 'string' ? first.message : 'GraphQL error')
  }
  return record(body.data, 'GraphQL data')
}
