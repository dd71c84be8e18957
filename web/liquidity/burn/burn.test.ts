import { describe, expect, test, vi } from 'vitest'
import { fetchPairPrice, tryFetchingWithBackoff } from './burnActions'
import { keptRows, pageIndexes, rowKey, selectedWorth, splitRowKey, type BurnRow } from './burnModel'

const A = '0x' + 'a'.repeat(40)
const B = '0x' + 'b'.repeat(40)
const C = '0x' + 'c'.repeat(40)
const row = (over: Partial<BurnRow>): BurnRow => ({ token0: A, token1: B, token0Symbol: 'AAA', token1Symbol: 'BBB', balance: '1.5', ...over })

describe('pageIndexes', () => {
  test.each([
    ['page 3 of 45 in normal order reads 40–44', 3, 45, false, [40, 41, 42, 43, 44]],
    ['page 1 of 45 in reverse reads 44 down to 25', 1, 45, true, Array.from({ length: 20 }, (_, k) => 44 - k)],
    ['past the last index reads nothing', 4, 45, false, []],
    ['reverse past the end reads nothing', 4, 45, true, []],
    ['reverse last partial page', 3, 45, true, [4, 3, 2, 1, 0]],
    ['a page below 1 counts as page 1', 0, 3, false, [0, 1, 2]],
  ])('%s', (_, page, n, reverse, want) => {
    expect(pageIndexes(page, n, reverse)).toEqual(want)
  })
})

describe('rows', () => {
  test('only held rows matching the search (symbols joined by "/", any case) are kept', () => {
    const rows = [row({}), row({ token1: C, token1Symbol: 'CCC', balance: '0.0' }), null, row({ token0Symbol: 'DEX', token1Symbol: 'ZOQ' })]
    expect(keptRows(rows, '').map(rowKey)).toEqual([rowKey(rows[0]!), rowKey(rows[3]!)])
    expect(keptRows(rows, 'x/z').map((r) => r.token0Symbol)).toEqual(['DEX'])
    expect(keptRows(rows, 'ccc')).toEqual([])
  })

  test('the worth of the selection counts a missing price as 0 and ignores keys no longer listed', () => {
    const rows = [row({ priceUSD: 2 }), row({ token1: C, priceUSD: undefined })]
    expect(selectedWorth(rows, [rowKey(rows[0]), rowKey(rows[1]), `${C}-${A}`])).toBe(3)
  })

  test('keys split back into two addresses; anything else is refused', () => {
    expect(splitRowKey(`${A}-${B}`)).toEqual([A, B])
    expect(splitRowKey(`${A}-${B}-${C}`)).toBeUndefined()
    expect(splitRowKey('x-y')).toBeUndefined()
  })
})

describe('tryFetchingWithBackoff', () => {
  test('four tries waiting 500, 1000 and 2000 ms, then nothing', async () => {
    const waits: number[] = []
    const connect = vi.fn().mockRejectedValue(new Error('down'))
    const result = await tryFetchingWithBackoff('http://127.0.0.1:1', 0, { connect, wait: async (ms) => void waits.push(ms) })
    expect(result).toBeUndefined()
    expect(connect).toHaveBeenCalledTimes(4)
    expect(waits).toEqual([500, 1000, 2000])
  })

  test('a later success returns that provider', async () => {
    const provider = { ok: true }
    const connect = vi.fn().mockRejectedValueOnce(new Error('down')).mockResolvedValue(provider)
    expect(await tryFetchingWithBackoff('u', 0, { connect: connect as never, wait: async () => undefined })).toBe(provider)
  })
})

describe('fetchPairPrice', () => {
  const answer = (status: number, body: unknown) => vi.fn().mockResolvedValue({ ok: status === 200, json: async () => body })
  test.each([
    [
      'the first result as numbers',
      answer(200, { pairs: [{ priceUsd: '1.25', priceChange: { h24: -3.5 } }, { priceUsd: '9' }] }),
      { priceUSD: 1.25, change24h: -3.5 },
    ],
    ['no result', answer(200, { pairs: [] }), {}],
    ['a server error', answer(500, {}), {}],
    ['a body that is not the expected shape', answer(200, 'nonsense'), {}],
    ['a non-numeric price', answer(200, { pairs: [{ priceUsd: 'abc' }] }), { priceUSD: undefined, change24h: undefined }],
    ['a network failure', vi.fn().mockRejectedValue(new Error('offline')), {}],
  ])('%s', async (_, fetcher, want) => {
    expect(await fetchPairPrice('http://127.0.0.1:9', `${A}/${B}`, fetcher as never)).toEqual(want)
  })

  test('asks the search path with the query encoded', async () => {
    const fetcher = answer(200, { pairs: [] })
    await fetchPairPrice('http://127.0.0.1:9', `${A}/${B}`, fetcher as never)
    expect(fetcher).toHaveBeenCalledWith(`http://127.0.0.1:9/latest/dex/search?q=${A}%2F${B}`)
  })
})
