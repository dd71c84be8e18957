import { describe, expect, test } from 'vitest'
import { brushToRange } from './LiquidityChartRangeInput'

const free = { lower: false, upper: false }

describe('brush changes to range texts', () => {
  test.each([
    { name: 'both bounds, 6 decimals', domain: [0.5, 2], mode: 'drag', limits: free, expected: { left: '0.500000', right: '2.000000' } },
    { name: 'a left bound at or below 0 becomes 0.000001', domain: [-3, 2], mode: 'drag', limits: free, expected: { left: '0.000001', right: '2.000000' } },
    { name: 'left not below right: nothing', domain: [2, 2], mode: 'drag', limits: free, expected: {} },
    { name: 'right beyond 1e35 keeps only the left', domain: [1, 1e36], mode: 'drag', limits: free, expected: { left: '1.000000' } },
    { name: 'a limit bound stays on a drag', domain: [1, 3], mode: 'drag', limits: { lower: true, upper: false }, expected: { right: '3.000000' } },
    { name: 'a handle moves a left bound at its limit', domain: [1, 3], mode: 'handle', limits: { lower: true, upper: true }, expected: { left: '1.000000' } },
    { name: 'a reset moves both', domain: [1, 3], mode: 'reset', limits: { lower: true, upper: true }, expected: { left: '1.000000', right: '3.000000' } },
  ] as const)('$name', ({ domain, mode, limits, expected }) => {
    expect(brushToRange([...domain] as [number, number], mode, limits, false)).toEqual(expected)
  })
  test('inverted prices: the left bound is the upper tick', () => {
    expect(brushToRange([1, 3], 'drag', { lower: false, upper: true }, true)).toEqual({ right: '3.000000' })
  })
})
