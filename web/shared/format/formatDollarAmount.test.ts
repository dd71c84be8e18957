import { describe, expect, it } from 'vitest'
import { formatDollarAmount } from './formatDollarAmount'

describe('formatDollarAmount', () => {
  it.each([
    ['absent', undefined, 2, true, '-'],
    ['not a number', NaN, 2, true, '-'],
    ['infinite', Infinity, 2, true, '-'],
    ['zero', 0, 2, true, '$0.00'],
    ['negative', -5, 2, true, '$0.00'],
    ['dust with few digits', 0.0004, 3, true, '<$0.001'],
    ['dust with many digits', 0.0004, 4, true, '$0.0004'],
    ['below a thousand', 999.5, 2, true, '$999.50'],
    ['thousands, compact', 1234.5, 4, true, '$1.23K'],
    ['millions, compact', 2_500_000, 2, true, '$2.50M'],
    ['billions, compact', 7_100_000_000, 2, true, '$7.10B'],
    ['thousands, standard', 1234.567, 2, false, '$1,234.57'],
    ['a price with more digits', 0.123456, 4, true, '$0.1235'],
  ])('%s', (_, value, digits, compact, shown) => expect(formatDollarAmount(value, digits, compact)).toBe(shown))
})
