import { describe, expect, it } from 'vitest'
import {
  BLOCKS,
  blockOfQuery,
  blocksAnswer,
  DEXSCREENER,
  fakeFetch,
  ONE_DAY_BLOCK,
  ONE_WEEK_BLOCK,
  referenceBlock,
  testSource,
  TWO_DAY_BLOCK,
  USDC,
  WPLS,
} from '../testing/fakeFetch'
import { rawToken, TOKEN_A, TOKEN_B } from '../testing/fixtures'
import { nativePricesQuery, parseNativePrices } from './nativePrices'
import { computeTokenData, parseTokenFields } from './tokenData'
import { fetchTokenData, fetchTokensData, fetchTopTokensData } from './tokensData'

const source = testSource(fakeFetch(() => ({})))
const token = (overrides: Record<string, unknown> = {}) => parseTokenFields(source, rawToken(overrides))
const prices = { current: 10, oneDay: 8, twoDay: 8, oneWeek: 5 }

describe('computeTokenData', () => {
  it('reports the total volume with change 0 for a token absent one day ago', () => {
    const data = computeTokenData(token(), prices, undefined, token({ volumeUSD: '100' }), undefined)
    expect(data).toMatchObject({
      volumeUSD: 1000,
      volumeUSDChange: 0,
      volumeUSDWeek: 1000,
      txCount: 40,
      feesUSD: 9,
      tvlUSDChange: 0,
      priceUSD: 20,
      priceUSDChange: 0,
      priceUSDChangeWeek: 0,
    })
  })

  it('prices the token at the native price of each moment', () => {
    const data = computeTokenData(
      token(),
      prices,
      token({ volumeUSD: '700', txCount: '30', feesUSD: '4', totalValueLockedUSD: '100', derivedETH: '2' }),
      token({ volumeUSD: '500' }),
      token({ volumeUSD: '100', derivedETH: '2' }),
    )
    expect(data).toEqual({
      exists: true,
      address: TOKEN_A,
      name: 'AAA Token',
      symbol: 'AAA',
      decimals: 18,
      volumeUSD: 300,
      volumeUSDChange: 50,
      volumeUSDWeek: 900,
      txCount: 10,
      tvlUSD: 140,
      feesUSD: 5,
      tvlUSDChange: 40,
      tvlToken: 70,
      priceUSD: 20,
      priceUSDChange: 25, // 20 against 2 × 8
      priceUSDChangeWeek: 100, // 20 against 2 × 5
    })
  })
})

describe('native prices', () => {
  it('asks only for the past prices whose block is known', () => {
    expect(nativePricesQuery([7, undefined, 9])).toBe(
      'query prices {\n  current: bundles(first: 1) {\n    ethPriceUSD\n  }\n  oneDay: bundles(first: 1, block: { number: 7 }) {\n    ethPriceUSD\n  }\n  oneWeek: bundles(first: 1, block: { number: 9 }) {\n    ethPriceUSD\n  }\n}',
    )
  })

  it.each([
    ['a missing past price takes the current one', { current: [{ ethPriceUSD: '3' }], oneDay: [] }, 7, { current: 3, oneDay: 3, twoDay: 3, oneWeek: 3 }],
    ['a missing current price takes the fallback', { current: [], oneDay: [{ ethPriceUSD: '2' }] }, 7, { current: 7, oneDay: 2, twoDay: 7, oneWeek: 7 }],
    ['without a current price and a fallback there are none', { current: [] }, undefined, undefined],
  ])('%s', (_, data, fallback, expected) => expect(parseNativePrices(data, fallback)).toEqual(expected))
})

describe('fetchTokensData', () => {
  const states: Record<string, unknown[]> = {
    now: [rawToken(), rawToken({ id: TOKEN_B, symbol: 'BBB', name: 'BBB Token' })],
    [ONE_DAY_BLOCK]: [rawToken({ volumeUSD: '700' })],
    [TWO_DAY_BLOCK]: [rawToken({ volumeUSD: '500' })],
    [ONE_WEEK_BLOCK]: [],
  }
  const dexPair = { pairs: [{ chainId: '369', dexId: 'velkor', baseToken: { address: WPLS }, quoteToken: { address: USDC }, priceUsd: '0.5' }] }

  const tokensFetch = (failingPrices = false) =>
    fakeFetch(({ url, query }) => {
      if (url === BLOCKS) return blocksAnswer(query!, referenceBlock)
      if (url.startsWith(DEXSCREENER + '/latest')) return dexPair
      if (query!.startsWith('query prices')) return failingPrices ? { errors: [{ message: 'no bundles' }] } : { data: { current: [{ ethPriceUSD: '4' }] } }
      if (query!.startsWith('query topTokens')) return { data: { tokens: [{ id: TOKEN_B }, { id: TOKEN_A }] } }
      return { data: { tokens: states[blockOfQuery(query) ?? 'now'] } }
    })

  it('gives each token its own past states; a token unknown one day ago counts its total volume', async () => {
    const data = await fetchTokensData(testSource(tokensFetch()), [TOKEN_A, TOKEN_B])
    expect([data![TOKEN_A].volumeUSD, data![TOKEN_A].volumeUSDChange, data![TOKEN_A].priceUSD]).toEqual([300, 50, 8])
    expect([data![TOKEN_B].volumeUSD, data![TOKEN_B].volumeUSDChange]).toEqual([1000, 0])
  })

  it('prices every moment at the fallback when the native prices cannot be read', async () => {
    const data = await fetchTokensData(testSource(tokensFetch(true)), [TOKEN_A])
    expect([data![TOKEN_A].priceUSD, data![TOKEN_A].priceUSDChange]).toEqual([1, 0])
  })

  it('marks a token the indexer does not know as absent', async () => {
    const unknown = '0x00000000000000000000000000000000000000cc'
    expect(await fetchTokenData(testSource(tokensFetch()), unknown)).toMatchObject({ exists: false, address: unknown, priceUSD: 0 })
  })

  it('lists the top tokens in locked-value order without the hidden ones', async () => {
    const top = await fetchTopTokensData(testSource(tokensFetch(), { hiddenTokens: [TOKEN_B] }))
    expect(top!.map((t) => t.symbol)).toEqual(['AAA'])
  })
})
