import { describe, expect, it } from 'vitest'
import { percentChange, periodFigure, protocolPeriodFigure, sinceThen, tvlChange } from './changes'

describe('percentChange', () => {
  it.each([
    [150, 100, 50],
    [50, 100, -50],
    [100, undefined, 0],
    [undefined, 100, 0],
    [5, 0, 0], // not finite
    [0, 0, 0], // NaN
  ])('(%s against %s) = %s', (a, b, expected) => expect(percentChange(a, b)).toBe(expected))
})

describe('period figures from running totals', () => {
  it.each([
    ['all states present', 1000, 700, 500, [300, 50]],
    ['the previous period empty', 1000, 700, 700, [300, 0]],
    ['one day ago missing', 1000, undefined, 500, [1000, 0]],
    ['two days ago missing', 1000, 700, undefined, [1000, 0]],
  ])('pools and tokens with %s', (_, now, one, two, expected) => expect(periodFigure(now, one, two)).toEqual(expected))

  it.each([
    ['two days ago missing still counts from one day ago', 1000, 700, undefined, [300, 0]],
    ['one day ago missing gives the total', 1000, undefined, undefined, [1000, 0]],
    ['all present', 1000, 700, 500, [300, 50]],
  ])('overview: %s', (_, now, one, two, expected) => expect(protocolPeriodFigure(now, one, two)).toEqual(expected))

  it('counts growth since a past total, or the total when that state is missing', () => {
    expect([sinceThen(10, 4), sinceThen(10, undefined)]).toEqual([6, 10])
  })
})

describe('tvlChange', () => {
  it.each([
    ['a one-day-old value of 0 is taken as 1', 5, 0, 500],
    ['an ordinary change', 150, 100, 50],
    ['a missing past state', 150, undefined, 0],
  ])('%s', (_, now, oneDay, expected) => expect(tvlChange(now, oneDay)).toBe(expected))
})
