import { describe, expect, it } from 'vitest'
import { fakeFetch, httpStatus } from '../testing/fakeFetch'
import { multiQuery } from './multiQuery'

const build = (subqueries: string[]) => `query q {\n${subqueries.join('\n')}\n}`
const aliasesOf = (query: string | undefined) => [...(query ?? '').matchAll(/(a\d+):/g)].map((m) => m[1])
const subqueries = (n: number) => Array.from({ length: n }, (_, i) => `a${i}: things { id }`)

describe('multiQuery', () => {
  it('sends consecutive batches and merges their answers', async () => {
    const fetch = fakeFetch(({ query }) => ({ data: Object.fromEntries(aliasesOf(query).map((a) => [a, [{ id: a }]])) }))
    const logged: string[] = []
    const answer = await multiQuery(build, subqueries(5), 'http://x/graph', { fetch, batchSize: 2, log: (m) => logged.push(m) })
    expect(fetch.requests.map((r) => aliasesOf(r.query))).toEqual([['a0', 'a1'], ['a2', 'a3'], ['a4']])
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
})
