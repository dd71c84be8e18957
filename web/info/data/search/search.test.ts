import { describe, expect, it } from 'vitest'
import { BLOCKS, blocksAnswer, fakeFetch, referenceBlock, testSource } from '../testing/fakeFetch'
import { POOL, rawPool, rawToken, TOKEN_A, TOKEN_B } from '../testing/fixtures'
import { fetchSearchData, filterSearchResults, searchTokensQuery } from './searchData'

const tok = (address: string, symbol: string, name: string) => ({ address, symbol, name })
const USDC_LIKE = tok('0xab00000000000000000000000000000000000001', 'USDC', 'USD Coin')
const DAI_LIKE = tok('0x00000000000000000000000000000000000000ab', 'DAI', 'Dai Stablecoin')
const WEIRD = tok('0x1100000000000000000000000000000000000002', 'xusd', 'Wrapped 0xab')
const POOLS = [
  { address: '0xab000000000000000000000000000000000000ff', token0: DAI_LIKE, token1: WEIRD },
  { address: '0x22000000000000000000000000000000000000ff', token0: USDC_LIKE, token1: DAI_LIKE },
]

describe('filterSearchResults', () => {
  it('matches "0xab" only by address', () => {
    const { tokens, pools } = filterSearchResults('0xab', [USDC_LIKE, DAI_LIKE, WEIRD], POOLS)
    expect(tokens.map((t) => t.symbol)).toEqual(['USDC'])
    expect(pools.map((p) => p.address)).toEqual([POOLS[0].address])
  })

  it('matches "usd" in symbols and names in any case', () => {
    const { tokens, pools } = filterSearchResults('usd', [USDC_LIKE, DAI_LIKE, WEIRD], POOLS)
    expect(tokens.map((t) => t.symbol)).toEqual(['USDC', 'xusd'])
    expect(pools.map((p) => p.address)).toEqual(POOLS.map((p) => p.address))
  })
})

describe('search queries', () => {
  it('matches symbols and names in capitals and the address in lower case', () => {
    expect(searchTokensQuery('Usd')).toContain('asSymbol: tokens(where: { symbol_contains: "USD" }, orderBy: totalValueLockedUSD, orderDirection: desc)')
    expect(searchTokensQuery('Usd')).toContain('asName: tokens(where: { name_contains: "USD" }')
    expect(searchTokensQuery('0xAB')).toContain('asAddress: tokens(where: { id: "0xab" }')
  })

  it('keeps a quote in the text inside its string literal', () => {
    expect(searchTokensQuery('a" } ) { x')).toContain('symbol_contains: "A\\" } ) { X" }')
  })
})

describe('fetchSearchData', () => {
  function searchFetch(failTokens = false) {
    return fakeFetch(({ url, query }) => {
      if (url === BLOCKS) return blocksAnswer(query!, referenceBlock)
      if (query!.startsWith('query tokens {\n  asSymbol'))
        return { data: { asSymbol: [{ id: TOKEN_B }], asName: [{ id: TOKEN_A }, { id: TOKEN_B }], asAddress: [] } }
      if (query!.startsWith('query pools {\n  as0')) return { data: { as0: [{ id: POOL }], as1: [], asAddress: [] } }
      if (query!.startsWith('query prices')) return { data: { current: [{ ethPriceUSD: '1' }] } }
      if (query!.startsWith('query tokens'))
        return failTokens ? { errors: [{ message: 'x' }] } : { data: { tokens: [rawToken(), rawToken({ id: TOKEN_B, symbol: 'BBB', name: 'Bee' })] } }
      return { data: { pools: [rawPool()], bundles: [{ ethPriceUSD: '1' }] } }
    })
  }

  it('turns the candidates into token and pool data, then keeps those matching the text', async () => {
    const fetch = searchFetch()
    const result = await fetchSearchData(testSource(fetch), 'bb')
    expect(result.tokens.map((t) => t.address)).toEqual([TOKEN_B])
    expect(result.pools.map((p) => p.address)).toEqual([POOL])
    expect(result.error).toBe(false)
    // the pools are those of the symbol matches
    expect(fetch.requests.find((r) => r.query?.startsWith('query pools {\n  as0'))!.query).toContain(`token0_in: ["${TOKEN_B}"]`)
  })

  it('gives empty lists with the error flag when a request fails', async () => {
    expect(await fetchSearchData(testSource(searchFetch(true)), 'bb')).toEqual({ tokens: [], pools: [], error: true })
  })

  it('asks nothing for an empty text', async () => {
    const fetch = searchFetch()
    expect(await fetchSearchData(testSource(fetch), '')).toEqual({ tokens: [], pools: [], error: false })
    expect(fetch.requests).toEqual([])
  })
})
