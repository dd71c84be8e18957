import { describe, expect, it } from 'vitest'
import { TransactionType, type Transaction } from '../data'
import { nextSort, pageCount, pageRows, sortRows } from './tableState'
import { filterTransactions, transactionSortValue } from './transactionFilter'

describe('paging', () => {
  it.each([
    [0, 0],
    [1, 1],
    [10, 1],
    [20, 2],
    [21, 3],
  ])('%i rows make %i pages', (rows, pages) => expect(pageCount(rows)).toBe(pages))

  it('gives the rows of the last, partial page', () => {
    const rows = Array.from({ length: 21 }, (_, i) => i)
    expect(pageRows(rows, 3)).toEqual([20])
    expect(pageRows(rows, 2)).toEqual([10, 11, 12, 13, 14, 15, 16, 17, 18, 19])
  })
})

describe('sorting', () => {
  it('a new field sorts descending and the same field toggles', () => {
    const s1 = nextSort({ field: 'tvl' as string, direction: 'desc' }, 'volume')
    expect(s1).toEqual({ field: 'volume', direction: 'desc' })
    expect(nextSort(s1, 'volume')).toEqual({ field: 'volume', direction: 'asc' })
    expect(nextSort(nextSort(s1, 'volume'), 'volume')).toEqual({ field: 'volume', direction: 'desc' })
  })

  it('orders by value and keeps missing values last in both directions', () => {
    const rows = [{ v: 2 }, { v: undefined }, { v: 10 }, { v: NaN }, { v: 1 }]
    expect(sortRows(rows, (r) => r.v, 'desc').map((r) => r.v)).toEqual([10, 2, 1, undefined, NaN])
    expect(sortRows(rows, (r) => r.v, 'asc').map((r) => r.v)).toEqual([1, 2, 10, undefined, NaN])
  })
})

describe('transaction rows', () => {
  const tx = (type: TransactionType, amountToken0: number, timestamp: number): Transaction => ({
    type,
    hash: `0x${timestamp}`,
    timestamp,
    sender: '0xAbC0000000000000000000000000000000000001',
    token0Symbol: 'A',
    token1Symbol: 'B',
    token0Address: '0x1',
    token1Address: '0x2',
    amountUSD: timestamp,
    amountToken0,
    amountToken1: -amountToken0,
  })
  const rows = [tx(TransactionType.SWAP, -5, 1), tx(TransactionType.MINT, 3, 2), tx(TransactionType.BURN, 1, 3), tx(TransactionType.SWAP, 2, 4)]

  it('filters by type, and a filter that leaves none gives no pages', () => {
    expect(filterTransactions(rows, TransactionType.SWAP).map((t) => t.timestamp)).toEqual([1, 4])
    expect(filterTransactions(rows, undefined)).toHaveLength(4)
    expect(pageCount(filterTransactions(rows.slice(0, 1), TransactionType.BURN).length)).toBe(0)
  })

  it('sorts token amounts by size regardless of direction of flow', () => {
    const sorted = sortRows(rows, (t) => transactionSortValue(t, 'amountToken0'), 'desc')
    expect(sorted.map((t) => t.amountToken0)).toEqual([-5, 3, 2, 1])
  })
})
