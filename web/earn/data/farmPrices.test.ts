import { describe, expect, test } from 'vitest'
import { getFarmsPrices, pulsePriceReference } from './farmPrices'
import { getFarmConfig } from './farmTable'
import type { FarmAmounts } from './publicReads'
import { fixtureSettings, fixtureTokens, lpAddressOf } from './test/fixtures'
import type { FarmConfig } from './types'

const config = getFarmConfig(369, fixtureSettings)
const byPid = (pid: number) => config.find((f) => f.pid === pid)!
const ref = pulsePriceReference(lpAddressOf(6))

/** A farm with the given price against its quote; a pair of 1000 tokens, 100 LP, half staked. */
const farm = (f: FarmConfig, tokenPriceVsQuote: string, extra: Partial<FarmAmounts> = {}) => ({
  ...f,
  poolWeight: '0.1',
  multiplier: '1X',
  tokenAmountTotal: '1000',
  quoteTokenAmountTotal: '1000',
  lpTotalSupply: '100000000000000000000',
  lpTotalInQuoteToken: '1000',
  tokenPriceVsQuote,
  ...extra,
})

// WPLS $0.0001 (10,000 per USDC), DEX 100 WPLS, ZOQ 0.2 DEX or 20 WPLS, WETH $3000.
const plsUsdc = farm(byPid(6), '10000')
const plsDex = farm(byPid(1), '100')
const dexZoq = farm(byPid(2), '0.2')
const dexUsdc = farm(byPid(8), '100')
const plsZoq = farm(byPid(3), '20')
const wethUsdc = farm({ ...byPid(5), pid: 20, lpSymbol: 'WETH-USDC LP', quoteToken: fixtureTokens.usdc }, '3000')
const hexWeth = farm({ ...byPid(7), pid: 21, lpSymbol: 'WETH-HEX LP', quoteToken: fixtureTokens.weth }, '0.000001')
const pepeHex = farm({ ...byPid(12), pid: 22, lpSymbol: 'HEX-PEPE LP', quoteToken: fixtureTokens.hex }, '5')
const zoqOnly = farm({ ...byPid(3), pid: 0, lpSymbol: 'ZOQ', lpAddress: fixtureTokens.gtoken.address, isTokenOnly: true }, '0')

const prices = (list: ReturnType<typeof farm>[]) =>
  Object.fromEntries(getFarmsPrices(list, ref).map((f) => [f.pid, [f.tokenPriceUsd, f.quoteTokenPriceUsd, f.lpTokenPrice]]))

describe('getFarmsPrices', () => {
  test('token, quote and LP prices by quote token: native, stable, through a native-quoted or stable-quoted farm, unknown', () => {
    expect(prices([plsDex, dexZoq, dexUsdc, plsUsdc, wethUsdc, hexWeth, pepeHex])).toEqual({
      1: ['0.01', '0.0001', '0.2'], // 100 WPLS; LP = 0.01 × 1000 × 2 ÷ 100
      2: ['0.002', '0.01', '0.04'], // 0.2 DEX at the PLS-DEX farm's price
      8: ['1', '0.01', '20'],
      6: ['1', '0.0001', '20'],
      20: ['3000', '1', '60000'],
      21: ['0.003', '3000', '0.06'], // through the stable-quoted WETH farm
      22: ['0', '0', '0'], // HEX has no farm of its own here: no price
    })
  })

  test.each([
    ['without the reference farm every native-derived price is 0', [plsDex, dexZoq], { 1: ['0', '0', '0'], 2: ['0', '0', '0'] }],
    ['a reference pair without reserves gives a native price of 0, not infinity', [farm(byPid(6), '0'), plsDex], { 6: ['0', '0', '0'], 1: ['0', '0', '0'] }],
    [
      'no LP price without supply or stake',
      [plsUsdc, farm(byPid(1), '100', { lpTotalSupply: '0' }), farm(byPid(7), '100', { lpTotalInQuoteToken: '0' })],
      { 6: ['1', '0.0001', '20'], 1: ['0.01', '0.0001', '0'], 7: ['0.01', '0.0001', '0'] },
    ],
  ])('%s', (_, list, expected) => {
    expect(prices(list)).toEqual(expected)
  })

  test('a quote token without a native- or stable-quoted farm falls back to the first farm with that token', () => {
    // DEX is only a token of DEX-ZOQ-like farms quoted in something else: its price cannot be derived.
    const dexInZoq = farm({ ...byPid(1), pid: 30, quoteToken: fixtureTokens.gtoken }, '5')
    expect(prices([plsUsdc, dexInZoq, dexZoq])[2]).toEqual(['0', '0', '0'])
  })

  test('a token-only farm is priced at the reference farm’s reward-token price in USD', () => {
    expect(prices([plsUsdc, plsZoq, zoqOnly])).toEqual({
      6: ['1', '0.0001', '20'],
      3: ['0.002', '0.0001', '0.04'],
      0: ['0.002', '0.0001', '0.002'],
    })
    expect(prices([plsUsdc, zoqOnly])[0]).toEqual(['0', '0.0001', '0'])
  })
})
