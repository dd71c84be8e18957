import { describe, expect, it } from 'vitest'
import { pairPriceTexts } from './pairPrices'

const token = (symbol: string) => ({ address: '0x', name: symbol, symbol, decimals: 18, derivedETH: 1 })

describe('pair page prices', () => {
  it.each([
    // prices less than 1 apart get 3 decimals
    [1.2, 0.8, ['1 A =  0.800 B', '1 B =  1.200 A']],
    [2000, 0.0005, ['1 A =  <0.001 B', '1 B =  2,000.00 A']],
    [12.5, 0.08, ['1 A =  0.080 B', '1 B =  12.50 A']],
  ])('token0Price %f, token1Price %f', (token0Price, token1Price, texts) =>
    expect(pairPriceTexts({ token0: token('A'), token1: token('B'), token0Price, token1Price })).toEqual(texts),
  )
})
