import { describe, expect, test } from 'vitest'
import { getApy, getInterestBreakdown, getPrincipalForInterest, getRoi, interestRoundingDecimals } from './interest'

const round = (value: number, places: number) => parseFloat(value.toFixed(places))

describe('getInterestBreakdown: reward tokens over 1D, 7D, 30D, 1Y, 5Y', () => {
  test.each([
    ['simple interest', { principalInUSD: 100, apr: 36.5, earningTokenPrice: 1, compoundFrequency: 0 }, [0.1, 0.7, 3, 36.5, 182.5]],
    [
      'compounded daily',
      { principalInUSD: 100, apr: 36.5, earningTokenPrice: 1 },
      [1, 7, 30, 365, 1825].map((days) => round(100 * (1 + 0.365 / 365) ** days - 100, 3)),
    ],
    [
      'compounded every 7 days',
      { principalInUSD: 100, apr: 36.5, earningTokenPrice: 1, compoundFrequency: 0.142857142 },
      [1, 7, 30, 365, 1825].map((days) => {
        const n = 365 * 0.142857142
        return round(100 * (1 + 0.365 / n) ** ((n * days) / 365) - 100, 3)
      }),
    ],
    [
      'a reward token of 500 USD or more gets 5 decimals',
      { principalInUSD: 1000, apr: 10, earningTokenPrice: 600, compoundFrequency: 0 },
      [0.00046, 0.0032, 0.0137, 0.16667, 0.83333],
    ],
    ['a cheaper one 3', { principalInUSD: 1000, apr: 10, earningTokenPrice: 499, compoundFrequency: 0 }, [0.001, 0.004, 0.016, 0.2, 1.002]],
    ['no principal', { principalInUSD: 0, apr: 36.5, earningTokenPrice: 1 }, [0, 0, 0, 0, 0]],
    [
      'a performance fee takes its share of compounded earnings',
      { principalInUSD: 100, apr: 36.5, earningTokenPrice: 1, performanceFee: 2 },
      [1, 7, 30, 365, 1825].map((days) => round((100 * (1 + 0.365 / 365) ** days - 100) * 0.98, 3)),
    ],
  ])('%s', (_, inputs, expected) => {
    expect(getInterestBreakdown(inputs)).toEqual(expected)
  })

  test('the known figures: 0.1 tokens a day and 36.5 a year without compounding', () => {
    const [day, , , year] = getInterestBreakdown({ principalInUSD: 100, apr: 36.5, earningTokenPrice: 1, compoundFrequency: 0 })
    expect([day, year]).toEqual([0.1, 36.5])
    expect(getInterestBreakdown({ principalInUSD: 100, apr: 36.5, earningTokenPrice: 1 })[3]).toBe(44.025)
  })

  test.each([
    [499.99, 3],
    [500, 5],
    [0, 3],
  ])('price %s → %s decimals', (price, decimals) => {
    expect(interestRoundingDecimals(price)).toBe(decimals)
  })
})

describe('getApy', () => {
  test.each([
    ['daily over a year', [36.5], (1 + 0.001) ** 365 - 1],
    ['simple over 30 days', [36.5, 0, 30], 0.365 * (30 / 365)],
    ['with a fee', [36.5, 1, 365, 10], ((1 + 0.001) ** 365 - 1) * 0.9],
  ])('%s', (_, args, expected) => {
    expect(getApy(...(args as [number, number?, number?, number?]))).toBeCloseTo(expected, 12)
  })
})

describe('getPrincipalForInterest', () => {
  test('the principal whose interest is the target, to cents, per duration', () => {
    expect(getPrincipalForInterest(36.5, 36.5, 0)).toEqual([36500, 5214.29, 1216.67, 100, 20])
    const daily = getPrincipalForInterest(44.025, 36.5, 1)
    expect(daily[3]).toBe(100)
  })
})

describe('getRoi', () => {
  test.each([
    [5, 0, 0],
    [5, 100, 5],
    [150, 100, 150],
  ])('earned %s of %s → %s%%', (amountEarned, amountInvested, roi) => {
    expect(getRoi({ amountEarned, amountInvested })).toBe(roi)
  })
})
