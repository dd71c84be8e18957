import { describe, expect, test } from 'vitest'
import { farmRewardPrice, getDisplayApr, getFarmApr, getFarmLiquidity, listedFarmFigures } from './farmApr'
import { getFarmConfig } from './farmTable'
import { fixtureSettings } from './test/fixtures'

describe('getFarmApr', () => {
  // weight 0.1 × 31,536,000 s × 1 ZOQ/s = 3,153,600 ZOQ a year
  test.each([
    ['yearly reward over liquidity in percent', ['0.1', '0.002', '63072', '1'], 10],
    ['a reward price of 0 gives 0', ['0.1', '0', '63072', '1'], 0],
    ['zero liquidity gives none, not 0 or infinity', ['0.1', '0.002', '0', '1'], null],
    ['missing liquidity gives none', ['0.1', '0.002', undefined, '1'], null],
    ['non-numeric input gives none', ['abc', '0.002', '63072', '1'], null],
  ])('%s', (_, [weight, price, liquidity, perSecond], expected) => {
    expect(getFarmApr(369, weight, price, liquidity, '0x', perSecond)).toEqual({ rewardApr: expected, lpRewardsApr: 0 })
  })
})

describe('getDisplayApr', () => {
  test.each([
    [2_500_000, '~2.50000e+6'],
    [1234.567, '1,234.57'],
    [1_000_000, '1,000,000'],
    [12.5, '12.5'],
    [0, undefined],
    [null, undefined],
    [NaN, undefined],
    [Infinity, undefined],
  ])('%s → %s', (apr, text) => {
    expect(getDisplayApr(apr)).toBe(text)
  })
})

describe('farmRewardPrice', () => {
  test.each([
    ['0.00212345678', '0.00212346'],
    ['1234567.89', '1234570'],
    [undefined, '0'],
    ['not a price', '0'],
    ['-1', '0'],
  ])('%s → %s', (price, expected) => {
    expect(farmRewardPrice(price).toString()).toBe(expected)
  })
})

describe('liquidity and APR of a listed farm', () => {
  const [config] = getFarmConfig(369, fixtureSettings)
  const priced = { ...config, poolWeight: '0.1', lpTotalInQuoteToken: '630720000', quoteTokenPriceUsd: '0.0001', tokenPriceUsd: '0.01' }
  const options = { chainId: 369, isLive: true, rewardPriceUsd: '0.002', regularZoqPerSecond: '1' }

  test.each([
    ['live: liquidity from the quote side, APR from the reward', priced, options, '63072', 10],
    ['finished: APR 0', priced, { ...options, isLive: false }, '63072', 0],
    ['without a reward price every APR is 0', priced, { ...options, rewardPriceUsd: undefined }, '63072', 0],
    ['before public data: no liquidity and no APR', config, options, null, null],
    ['nothing staked: liquidity 0 and no APR', { ...priced, lpTotalInQuoteToken: '0' }, options, '0', null],
    ['token-only: the stake at the token’s price', { ...priced, isTokenOnly: true, lpTotalInQuoteToken: '100' }, options, '1', 630720],
  ])('%s', (_, farm, opts, liquidity, apr) => {
    const figures = listedFarmFigures(farm, opts)
    expect(figures.liquidity?.toString() ?? null).toBe(liquidity)
    expect(figures.apr).toBe(apr)
    expect(getFarmLiquidity(farm)?.toString() ?? null).toBe(liquidity)
  })
})
