import { describe, expect, it } from 'vitest'
import { createFilterToken, enterSelection, inactiveResults, listRowId, searchTokens } from './filtering'

const addr = (n: number) => '0x' + n.toString(16).padStart(40, '0')
const t = (n: number, symbol: string, name: string) => ({ address: addr(n), symbol, name, chainId: 369 })
const USDC = t(1, 'USDC', 'USD Coin')
const USDT = t(2, 'USDT', 'Tether USD')
const AUSDC = t(3, 'aUSDC', 'Aave USDC')
const DAI = t(4, 'DAI', 'Dai Stablecoin')
const TOKENS = [USDC, USDT, AUSDC, DAI]

describe('createFilterToken', () => {
  it.each([
    ['us co', ['USDC']],
    ['dc', ['USDC', 'aUSDC']],
    ['usd', ['USDC', 'USDT', 'aUSDC']],
    ['stable', ['DAI']],
    ['coin', ['USDC', 'DAI']],
    ['zzz', []],
    ['', ['USDC', 'USDT', 'aUSDC', 'DAI']],
    ['   ', ['USDC', 'USDT', 'aUSDC', 'DAI']],
    [addr(2), ['USDT']],
    [addr(2).toUpperCase().replace('0X', '0x'), ['USDT']],
  ])('"%s" → %j', (query, symbols) => {
    expect(TOKENS.filter(createFilterToken(query)).map((x) => x.symbol)).toEqual(symbols)
  })
})

describe('result order', () => {
  it('sorts by symbol when no balance differs, so an exact match need not be first', () => {
    expect(searchTokens(TOKENS, 'usdc', {}).map((x) => x.symbol)).toEqual(['aUSDC', 'USDC'])
  })
  it('puts larger balances first and keeps relevance among ties', () => {
    const balances = { [USDT.address]: 5n, [AUSDC.address]: 7n }
    expect(searchTokens(TOKENS, 'usd', balances).map((x) => x.symbol)).toEqual(['aUSDC', 'USDT', 'USDC'])
  })
})

describe('inactive-list results', () => {
  it('skips registry tokens, other chains and repeats; exact matches first; at most the limit', () => {
    const other = { ...t(9, 'USDC', 'USDC other'), chainId: 1 }
    const list = [USDT, t(5, 'XUSDC', 'X'), USDC, USDC, other, t(6, 'usdc', 'Bridged')]
    const registry = { [USDT.address]: true }
    const found = inactiveResults(list, 'usdc', 369, registry)
    expect(found.map((x) => x.address)).toEqual([addr(1), addr(6), addr(5)])
    expect(inactiveResults(list, 'usdc', 369, registry, 1)).toHaveLength(1)
    expect(inactiveResults(list, '', 369, registry)).toEqual([])
  })
})

describe('Enter', () => {
  it.each([
    ['pls', [USDC], 'native'],
    ['PLS', [], 'native'],
    ['usdc', [USDC, AUSDC], USDC],
    ['us', [USDC, AUSDC], undefined],
    ['us', [USDC], USDC],
    ['x', [], undefined],
  ] as const)('"%s"', (query, results, expected) => {
    expect(enterSelection(query, 'PLS', [...results])).toBe(expected)
  })
})

it('list row ids replace every full stop', () => {
  expect(listRowId('https://a.b.example/list.json')).toBe('list-row-https://a-b-example/list-json')
})
