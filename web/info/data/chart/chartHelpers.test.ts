import { describe, expect, it } from 'vitest'
import { appendLiveCandle } from '../tokens/liveCandle'
import { TransactionType } from '../transactions/transaction'
import { transactionTitle } from '../transactions/transactionTitle'
import { groupVolume } from './volumeWindows'

const day = (iso: string, volumeUSD: number) => ({ date: Date.parse(`${iso}T00:00:00Z`) / 1000, volumeUSD })
const at = (iso: string) => Date.parse(`${iso}T00:00:00Z`) / 1000

describe('groupVolume', () => {
  // 2026-12-26 is a Saturday, 2026-12-27 a Sunday
  const days = [day('2026-12-26', 1), day('2026-12-27', 2), day('2026-12-31', 4), day('2027-01-01', 8), day('2027-01-03', 16)]

  it.each([
    [
      'daily',
      [
        [at('2026-12-26'), 1],
        [at('2026-12-27'), 2],
        [at('2026-12-31'), 4],
        [at('2027-01-01'), 8],
        [at('2027-01-03'), 16],
      ],
    ],
    // the week across the new year stays one bar
    [
      'weekly',
      [
        [at('2026-12-26'), 1],
        [at('2026-12-27'), 14],
        [at('2027-01-03'), 16],
      ],
    ],
    [
      'monthly',
      [
        [at('2026-12-26'), 7],
        [at('2027-01-01'), 24],
      ],
    ],
  ] as const)('sums the volumes %s', (window, bars) => {
    expect(groupVolume(days, window).map((b) => [b.time, b.value])).toEqual(bars)
  })
})

describe('appendLiveCandle', () => {
  const candles = [{ time: 100, open: 1, close: 2, high: 3, low: 1 }]

  it.each([
    ['a rising price', 2.5, { time: 500, open: 2, close: 2.5, high: 2.5, low: 2 }],
    ['a falling price', 1.5, { time: 500, open: 2, close: 1.5, high: 2, low: 1.5 }],
  ])('ends at the current price after %s', (_, price, live) => expect(appendLiveCandle(candles, 500, price)).toEqual([...candles, live]))

  it('adds nothing without candles or a price', () => {
    expect([appendLiveCandle([], 500, 2), appendLiveCandle(candles, 500, NaN)]).toEqual([[], candles])
  })
})

describe('transactionTitle', () => {
  const tx = { token0Symbol: 'AAA', token1Symbol: 'BBB' }
  it.each([
    [TransactionType.SWAP, -5, 'Swap BBB for AAA'],
    [TransactionType.SWAP, 5, 'Swap AAA for BBB'],
    [TransactionType.MINT, 5, 'Add AAA and BBB'],
    [TransactionType.BURN, 5, 'Remove AAA and BBB'],
  ])('type %s with amount0 %s reads %s', (type, amountToken0, title) => expect(transactionTitle({ ...tx, type, amountToken0 })).toBe(title))
})
