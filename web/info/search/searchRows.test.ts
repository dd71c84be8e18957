import { describe, expect, it } from 'vitest'
import { byVolume, sectionMessage } from './searchRows'

describe('search drop-down', () => {
  it.each([
    // one character shows the hint even though a search runs
    ['u', true, false, 0, 'Search liquidity pairs or tokens'],
    ['u', false, false, 3, 'Search liquidity pairs or tokens'],
    ['us', false, false, 0, 'No results'],
    ['us', true, false, 0, undefined],
    ['us', false, false, 2, undefined],
    ['us', false, true, 0, 'Error occurred, please try again'],
  ])('query %j loading %s error %s with %i rows → %j', (query, loading, error, count, message) =>
    expect(sectionMessage(query, loading, error, count)).toBe(message),
  )

  it('orders by 24-hour volume, highest first', () => {
    expect(byVolume([{ volumeUSD: 1 }, { volumeUSD: 30 }, { volumeUSD: 2 }]).map((r) => r.volumeUSD)).toEqual([30, 2, 1])
  })
})
