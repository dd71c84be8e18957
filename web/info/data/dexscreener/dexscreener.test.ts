import { describe, expect, it } from 'vitest'
import { DEXSCREENER, fakeFetch, httpStatus, testSource, USDC, WPLS } from '../testing/fakeFetch'
import { formatDexScreenerPrice } from './formatPrice'
import { fetchNativePriceFallback } from './nativePrice'
import { fetchVelkorPairs, fetchVelkorPairStats, type DexScreenerPair } from './pairs'

const HEX = '0x2b591e99afe9f32eaa6214f7b7629768c40eeb39'
const pair = (base: string, quote: string, extra: Partial<DexScreenerPair> & Record<string, unknown> = {}) => ({
  chainId: '369',
  dexId: 'velkor',
  baseToken: { address: base },
  quoteToken: { address: quote },
  ...extra,
})

describe('formatDexScreenerPrice', () => {
  it.each([
    ['0.005', '$5.00e-3'],
    ['0.5', '$0.5000'],
    ['12.3456', '$12.35'],
    ['0', '$0.00e+0'],
    ['not a price', undefined],
  ])('shows the price %s as %s', (priceUsd, shown) => expect(formatDexScreenerPrice({ priceUsd }).price).toBe(shown))

  it('groups volume, liquidity and fdv as whole dollars and defaults the missing ones', () => {
    expect(formatDexScreenerPrice({ priceUsd: '1', priceChange: { h24: -3.456 }, volume: { h24: 1234567.89 }, liquidity: { usd: 999.5 }, fdv: 5e9 })).toEqual({
      price: '$1.00',
      change24h: -3.456,
      volume24h: '$1,234,568',
      liquidity: '$1,000',
      fdv: '$5,000,000,000',
    })
    expect(formatDexScreenerPrice({})).toEqual({ price: undefined, change24h: 0, volume24h: '$0', liquidity: '$0' })
  })
})

describe('pair statistics', () => {
  it('searches for "velkor" without a text and keeps only the exchange pairs on chain 369', async () => {
    const fetch = fakeFetch(() => ({
      pairs: [
        pair(HEX, WPLS, { pairAddress: 'a' }),
        pair(HEX, WPLS, { dexId: 'VELKOR', pairAddress: 'b' }),
        pair(HEX, WPLS, { dexId: 'other', pairAddress: 'c' }),
        pair(HEX, WPLS, { chainId: 'ethereum', pairAddress: 'd' }),
        null,
      ],
    }))
    const pairs = await fetchVelkorPairs(testSource(fetch))
    expect(pairs.map((p) => p.pairAddress)).toEqual(['a', 'b'])
    expect(fetch.requests[0].url).toBe(`${DEXSCREENER}/latest/dex/search?q=velkor`)
  })

  it.each([
    ['a failing status', () => httpStatus(429), 'Failed to fetch DexScreener data: API error: 429'],
    ['an answer without pairs', () => ({ pairs: 'none' }), undefined],
  ])('gives an empty list on %s', async (_, answer, logged) => {
    const source = testSource(fakeFetch(answer))
    expect(await fetchVelkorPairs(source, 'x')).toEqual([])
    expect(source.logged[0]).toBe(logged)
  })

  it('finds the pair of two tokens in either order, ignoring case', async () => {
    const source = testSource(
      fakeFetch(() => ({ pairs: [pair(HEX, USDC, { pairAddress: 'usdc' }), pair(WPLS.toUpperCase().replace('0X', '0x'), HEX, { pairAddress: 'wpls' })] })),
    )
    expect((await fetchVelkorPairStats(source, HEX, WPLS))?.pairAddress).toBe('wpls')
    // the wrapped native token against itself has no pair
    expect(await fetchVelkorPairStats(source, WPLS, WPLS)).toBeUndefined()
  })

  it('without a quote takes the most liquid pair, a missing liquidity counting as 0', async () => {
    const source = testSource(
      fakeFetch(() => ({
        pairs: [
          pair(HEX, USDC, { pairAddress: 'none' }),
          pair(HEX, USDC, { pairAddress: 'big', liquidity: { usd: 50 } }),
          pair(HEX, WPLS, { pairAddress: 'small', liquidity: { usd: 10 } }),
        ],
      })),
    )
    expect((await fetchVelkorPairStats(source, HEX))?.pairAddress).toBe('big')
  })
})

describe('fetchNativePriceFallback', () => {
  it.each([
    ['the wrapped native / USDC price', { pairs: [pair(USDC, WPLS, { priceUsd: '0.0000321' })] }, 0.0000321],
    ['0 when the price is missing', { pairs: [pair(USDC, WPLS)] }, 0],
    ['0 when the price is not finite', { pairs: [pair(USDC, WPLS, { priceUsd: 'Infinity' })] }, 0],
    ['0 when there is no such pair', { pairs: [] }, 0],
    ['0 when the request fails', httpStatus(500), 0],
  ])('gives %s', async (_, answer, price) => {
    expect(await fetchNativePriceFallback(testSource(fakeFetch(() => answer)))).toBe(price)
  })
})
