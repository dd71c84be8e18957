import { describe, expect, it } from 'vitest'
import { fakeFetch, httpStatus } from '../testing/fakeFetch'
import { multiQuery } from './multiQuery'
import { graphqlClient } from './request'

const build = (subqueries: string[]) => `query q {\n${subqueries.join('\n')}\n}`
const aliasesOf = (query: string | undefined) => [...(query ?? '').matchAll(/(a\d+):/g)].map((m) => m[1])
const subqueries = (n: number) => Array.from({ length: n }, (_, i) => `a${i}: things { id }`)
const echo = ({ query }: { query?: string }) => ({ data: Object.fromEntries(aliasesOf(query).map((a) => [a, [{ id: a }]])) })

describe('multiQuery', () => {
  it.each([
    ['an endpoint URL', (fetch: ReturnType<typeof fakeFetch>) => ({ endpoint: 'http://x/graph', fetch })],
    ['a ready client', (fetch: ReturnType<typeof fakeFetch>) => ({ endpoint: graphqlClient('http://x/graph', fetch), fetch: undefined })],
  ])('sends consecutive batches to %s and merges their answers', async (_, target) => {
    const fetch = fakeFetch(echo)
    const logged: string[] = []
    const { endpoint, fetch: optionFetch } = target(fetch)
    const answer = await multiQuery(build, subqueries(5), endpoint, { fetch: optionFetch, batchSize: 2, log: (m) => logged.push(m) })
    expect(fetch.requests.map((r) => aliasesOf(r.query))).toEqual([['a0', 'a1'], ['a2', 'a3'], ['a4']])
    expect(fetch.requests.map((r) => r.url)).toEqual(Array(3).fill('http://x/graph'))
    expect(Object.keys(answer!)).toEqual(['a0', 'a1', 'a2', 'a3', 'a4'])
    expect(logged).toEqual([])
  })

  it.each([
    ['a batch answered short', 5, 2, 1],
    // an exact multiple must not send an empty selection, which an indexer rejects
    ['the sub-queries exhausted on a batch boundary', 4, 2, 2],
    ['no sub-queries at all', 0, 2, 0],
  ])('stops after %s', async (_, count, batchSize, expectedRequests) => {
    const fetch = fakeFetch(({ query }) => {
      const aliases = aliasesOf(query)
      // a short answer: the indexer dropped the last alias of the first batch
      return { data: Object.fromEntries((count === 5 ? aliases.slice(0, 1) : aliases).map((a) => [a, []])) }
    })
    const answer = await multiQuery(build, subqueries(count), 'http://x/graph', { fetch, batchSize, log: () => {} })
    expect(fetch.requests).toHaveLength(expectedRequests)
    expect(answer).toBeDefined()
  })

  it.each([
    ['a time-out', () => new Promise(() => {}), 'Request timed out after 20 milliseconds'],
    ['an HTTP failure', () => httpStatus(502), 'GraphQL request failed with status 502'],
    ['a GraphQL error', () => ({ errors: [{ message: 'bad where' }] }), 'bad where'],
    ['an answer that is not an object', () => [1, 2], 'Malformed answer: GraphQL response'],
    ['an answer without data', () => ({ data: null }), 'Malformed answer: GraphQL data'],
  ])('gives nothing and logs the failure on %s', async (_, answer, message) => {
    const logged: [string, string][] = []
    const result = await multiQuery(build, subqueries(3), 'http://x/graph', {
      fetch: fakeFetch(answer),
      timeoutMs: 20,
      log: (m, e) => logged.push([m, (e as Error).message]),
    })
    expect(result).toBeUndefined()
    expect(logged).toEqual([['Failed to fetch info data', message]])
  })

  it('gives nothing when a later batch fails, never the earlier batches alone', async () => {
    const fetch = fakeFetch((request) => (fetch.requests.length === 2 ? { errors: [{ message: 'second batch' }] } : echo(request)))
    const logged: string[] = []
    expect(
      await multiQuery(build, subqueries(5), 'http://x/graph', { fetch, batchSize: 2, log: (m, e) => logged.push(`${m}: ${(e as Error).message}`) }),
    ).toBeUndefined()
    expect(fetch.requests).toHaveLength(2)
    expect(logged).toEqual(['Failed to fetch info data: second batch'])
  })

  it('aborts a request that ran out of time', async () => {
    let signal: AbortSignal | undefined
    const fetch = Object.assign(
      async (_url: string, init?: { signal?: AbortSignal }) => {
        signal = init?.signal
        return new Promise<never>(() => {})
      },
      { requests: [] },
    )
    expect(await multiQuery(build, subqueries(1), 'http://x/graph', { fetch, timeoutMs: 10, log: () => {} })).toBeUndefined()
    expect(signal?.aborted).toBe(true)
  })
})
