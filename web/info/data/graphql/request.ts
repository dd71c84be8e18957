import { ClientError, GraphQLClient } from 'graphql-request'
import type { FetchFunction } from '../source'
import { MalformedAnswerError, record } from './answer'

export class GraphQLRequestError extends Error {
  public constructor(message: string) {
    super(message)
    this.name = 'GraphQLRequestError'
  }
}

/** Where a GraphQL document goes: an endpoint URL (posted through the injected fetch) or a ready client. */
export type GraphQLEndpoint = string | GraphQLClient

export const timeoutMessage = (timeoutMs: number): string => `Request timed out after ${timeoutMs} milliseconds`

/**
 * Rejects after the time-out unless the request settles first; the timer never outlives the
 * race, and a request that takes a signal is aborted when it loses, so no connection lingers.
 */
export function raceTimeout<T>(request: Promise<T> | ((signal: AbortSignal) => Promise<T>), timeoutMs: number): Promise<T> {
  const abort = new AbortController()
  let timer: ReturnType<typeof setTimeout> | undefined
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => {
      reject(new Error(timeoutMessage(timeoutMs)))
      abort.abort()
    }, timeoutMs)
  })
  const pending = typeof request === 'function' ? request(abort.signal) : request
  return Promise.race([pending, expiry]).finally(() => clearTimeout(timer))
}

/** The client reads the body as text and the content type from the headers; the injected fetch is called with plain values. */
function clientFetch(fetchFn: FetchFunction): typeof fetch {
  return (async (input: RequestInfo | URL, init?: RequestInit) =>
    fetchFn(String(input), {
      method: init?.method,
      headers: Object.fromEntries(new Headers(init?.headers).entries()),
      body: typeof init?.body === 'string' ? init.body : undefined,
      signal: init?.signal ?? undefined,
    })) as unknown as typeof fetch
}

/** A client for one endpoint that posts through `fetchFn`. */
export function graphqlClient(url: string, fetchFn: FetchFunction = (input, init) => fetch(input, init)): GraphQLClient {
  // an empty endpoint would post to the page's own address
  if (!url) throw new GraphQLRequestError('No GraphQL endpoint is set')
  // the documents are built here and carry no operation the server must pick, so they are not parsed again before sending
  return new GraphQLClient(url, { fetch: clientFetch(fetchFn), excludeOperationName: true })
}

/** The client's error as one short line: the first GraphQL error, else the HTTP status. */
function shortError(error: ClientError): GraphQLRequestError {
  const first = error.response.errors?.[0]?.message
  if (typeof first === 'string' && first !== '') return new GraphQLRequestError(first)
  const status = error.response.status
  return new GraphQLRequestError(status >= 200 && status < 300 ? 'GraphQL error' : `GraphQL request failed with status ${status}`)
}

/** Posts one GraphQL document and gives its `data` object; an HTTP failure, a GraphQL error or a malformed answer throws. */
export async function graphqlRequest(
  endpoint: GraphQLEndpoint,
  query: string,
  { fetch: fetchFn, signal }: { fetch?: FetchFunction; signal?: AbortSignal } = {},
): Promise<Record<string, unknown>> {
  const client = typeof endpoint === 'string' ? graphqlClient(endpoint, fetchFn) : endpoint
  let data: unknown
  try {
    data = await client.request<unknown>({ document: query, signal })
  } catch (error) {
    if (error instanceof ClientError) throw shortError(error)
    // a body that is not JSON, or JSON that is not a GraphQL answer
    if (error instanceof SyntaxError || (error instanceof Error && error.message.startsWith('Invalid execution result')))
      throw new MalformedAnswerError('GraphQL response')
    throw error
  }
  return record(data, 'GraphQL data')
}
