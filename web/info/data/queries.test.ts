import { describe, expect, it } from 'vitest'
import { infoQueryKeys, infoQueryOptions } from './queries'
import { fakeFetch, testSource } from './testing/fakeFetch'

describe('info query options', () => {
  const source = testSource(fakeFetch(() => ({})))

  it('never refetch by themselves or retry, and drop unused answers after five minutes', () => {
    expect(infoQueryOptions.pool(source, '0xAB')).toMatchObject({
      queryKey: ['info', 369, 'pool', '0xab'],
      staleTime: Infinity,
      gcTime: 300_000,
      refetchOnMount: false,
      refetchOnReconnect: false,
      refetchOnWindowFocus: false,
      retry: false,
    })
  })

  it('key each answer by all of its inputs', () => {
    expect(infoQueryKeys.tokenPriceData('0xAB', 3600, 'week')).toEqual(['info', 369, 'tokenPriceData', '0xab', 3600, 'week'])
    expect(infoQueryKeys.blocks([1, 2])).toEqual(['info', 369, 'blocks', 'PLS', [1, 2]])
    expect(infoQueryKeys.search('Usd')).not.toEqual(infoQueryKeys.search('usd'))
  })

  it('run the pure action of their resource', async () => {
    expect(await infoQueryOptions.search(source, '').queryFn()).toEqual({ tokens: [], pools: [], error: false })
  })
})
