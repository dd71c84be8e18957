import { describe, expect, test } from 'vitest'
import type { Address, Farm } from '../data/types'
import { getFarmConfig } from '../data/farmTable'
import { fixtureSettings, fixtureTokens } from '../data/test/fixtures'
import {
  earnedNumber,
  getLiquidityUrlPathParts,
  panelLabel,
  rowLabel,
  stakedAmountText,
  totalStakedText,
  underlyingAmounts,
  usdValue,
  wholeTokens5,
} from './farmTexts'

const E18 = 10n ** 18n

describe('amount texts', () => {
  test.each([
    ['0', '0.00000', '0.00000'],
    ['1', '0.00000', '< 0.00001'],
    ['9999999999999', '0.00000', '< 0.00001'],
    ['10000000000000', '0.00001', '0.00001'],
    [(123_456_789_999n * 10n ** 13n).toString(), '1234567.89999', '1234567.89999'],
    ['not a number', '0.00000', '0.00000'],
  ])('raw %s', (raw, harvest, staked) => {
    expect(wholeTokens5(raw)).toBe(harvest)
    expect(stakedAmountText(raw)).toBe(staked)
  })

  test('earned column and USD values', () => {
    expect(earnedNumber((15n * E18) / 10n)).toBe(1.5)
    expect(earnedNumber(undefined)).toBe(0)
    expect(usdValue(3n * E18, '0.125')).toBe('0.38')
    expect(usdValue(3n * E18, 'NaN')).toBeNull()
    expect(usdValue(3n * E18, undefined)).toBeNull()
  })

  test.each([
    [null, null],
    [0, null],
    [Number.NaN, null],
    [1234.567, '$1,234.57'],
    [0.004, '$0'],
  ])('total staked %s', (liquidity, text) => {
    expect(totalStakedText(liquidity, 'en-US')).toBe(text)
  })

  test.each(['en-US', 'de-DE', undefined])('Total Staked in %s reads as the number in that locale, formatter kept or not', (locale) => {
    for (const value of [0.004, 1234.5678, 9_876_543.215]) {
      expect(totalStakedText(value, locale)).toBe(`$${value.toLocaleString(locale, { maximumFractionDigits: 2 })}`)
    }
  })

  test('underlying amounts: the staked share of each reserve; none without a supply', () => {
    const farm = { lpTotalSupply: (4n * E18).toString(), tokenAmountTotal: '10', quoteTokenAmountTotal: '3' } as Farm
    expect(underlyingAmounts(farm, E18)).toEqual({ token: '2.50', quote: '0.75' })
    expect(underlyingAmounts({ ...farm, lpTotalSupply: '0' }, E18)).toBeNull()
    expect(underlyingAmounts({ ...farm, lpTotalSupply: undefined }, E18)).toBeNull()
  })

  test('labels', () => {
    expect(rowLabel('pls-dex LP')).toBe('PLS-DEX')
    expect(panelLabel('PLS-ZOQ-v1-1% LP')).toBe('PLS-ZOQ-V1-1% LP')
  })
})

describe('add-liquidity address', () => {
  const config = getFarmConfig(369, fixtureSettings)
  const farm = (pid: number) => config.find((f) => f.pid === pid)!
  const settings = {
    wrappedNative: fixtureTokens.wpls.address,
    nativeSymbol: 'PLS',
    v1Pair: fixtureSettings.lpAddresses[9],
    outsidePair: fixtureSettings.lpAddresses[11],
    outsideAddLiquidityUrl: 'https://gateway.example/ipfs/abc/',
  }
  const link = (pid: number, withLp = true, isTokenOnly = false) => {
    const f = farm(pid)
    return getLiquidityUrlPathParts(
      { quoteTokenAddress: f.quoteToken.address, tokenAddress: f.token.address, lpAddress: withLp ? f.lpAddress : undefined, isTokenOnly },
      settings,
    )
  }
  const dex = fixtureTokens.dtoken.address
  const zoq = fixtureTokens.gtoken.address
  const groyp = fixtureTokens.groyp.address
  test.each([
    ['v2 pair, native named PLS', link(1), `/add/v2?currency=PLS&currency=${dex}`],
    ['v2 pair of two tokens', link(2), `/add/v2?currency=${dex}&currency=${zoq}`],
    ['v1 pair', link(9), `/add/v1?currency=PLS&currency=${zoq}`],
    ['v1 pair without its LP address (dialogs)', link(9, false), `/add/v2?currency=PLS&currency=${zoq}`],
    ['outside pair', link(11), `https://gateway.example/ipfs/abc/#/add/V2/PLS/${groyp}`],
    ['token only', link(2, true, true), `/swap?outputCurrency=${zoq}`],
  ])('%s', (_name, actual, expected) => {
    expect(actual).toBe(expected)
  })

  test('an outside pair without the setting falls back to the v2 form', () => {
    const f = farm(11)
    expect(
      getLiquidityUrlPathParts(
        { quoteTokenAddress: f.quoteToken.address, tokenAddress: f.token.address, lpAddress: f.lpAddress as Address },
        { ...settings, outsideAddLiquidityUrl: undefined },
      ),
    ).toBe(`/add/v2?currency=PLS&currency=${groyp}`)
  })
})
