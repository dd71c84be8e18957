import { describe, expect, it } from 'vitest'
import { formatAmount, type FormatAmountOptions } from './formatAmount'
import { formatTime } from './formatTime'
import { feeTierPercent, percentChangeText } from './percentText'

describe('formatAmount', () => {
  it.each<[string, number | undefined, FormatAmountOptions, string]>([
    ['zero integer', 0, { isInteger: true }, '0'],
    ['zero', 0, {}, '0.00'],
    ['missing', undefined, {}, '-'],
    ['infinite', Infinity, {}, '∞'],
    ['below the display threshold', 0.0004, { displayThreshold: 0.001 }, '<0.001'],
    ['small, cut after two significant digits', 0.000123456, {}, '0.00012'],
    ['a half', 0.5, {}, '0.50'],
    ['small with a token precision', 0.8, { tokenPrecision: 'normal' }, '0.800'],
    ['enhanced precision', 1.2, { tokenPrecision: 'enhanced' }, '1.200'],
    ['standard below 10,000', 9999.456, {}, '9,999.46'],
    ['compact from 10,000', 12_345, {}, '12.35K'],
    ['standard notation asked for', 12_345, { notation: 'standard' }, '12,345.00'],
    ['an integer below 1,000', 42, { isInteger: true }, '42'],
    ['an integer from 1,000', 4200, { isInteger: true }, '4,200.00'],
    ['no grouping from 10^18', 1.5e18, { notation: 'standard' }, '1500000000000000000.00'],
  ])('%s', (_, value, options, shown) => expect(formatAmount(value, options)).toBe(shown))
})

describe('formatTime', () => {
  const now = 1_700_000_000
  it.each([
    [now - 59, 'recently'],
    [now + 30, 'recently'],
    [now - 60, '1 minute ago'],
    [now - 150, '2 minutes ago'],
    [now - 3600, '1 hour ago'],
    [now - 2 * 86_400 - 5, '2 days ago'],
  ])('%s', (time, shown) => expect(formatTime(time, now)).toBe(shown))
})

describe('percent texts', () => {
  it.each([
    [2500, '0.25%'],
    [100, '0.01%'],
    [10000, '1%'],
  ])('fee tier %s is %s', (tier, shown) => expect(feeTierPercent(tier)).toBe(shown))

  it.each<[number | undefined, boolean, string]>([
    [1.234, false, '↑1.23%'],
    [-0.5, true, '(↓0.50%)'],
    [0, false, '0.00%'],
    [undefined, true, '-'],
  ])('change %s', (value, wrap, shown) => expect(percentChangeText(value, 2, wrap)).toBe(shown))
})
