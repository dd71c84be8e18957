import { describe, expect, it } from 'vitest'
import { activeInfoTab, addLiquidityPath, addressParam, infoPath, pairDetailPath, tokenDetailPath, tradePairPath, tradeTokenPath } from './links'

const A = '0x' + 'ab'.repeat(20)
const B = '0x' + 'cd'.repeat(20)

describe('info links', () => {
  it.each([
    [undefined, '/tokens', '/info/tokens'],
    ['pulse', '/tokens', '/info/pulse/tokens'],
    [undefined, '', '/info'],
    ['pulse', '', '/info/pulse'],
  ])('chain segment %s + %s → %s', (chain, sub, path) => expect(infoPath(chain, sub)).toBe(path))

  it('detail pages use the address query key under the route’s own chain part', () => {
    expect(pairDetailPath('pulse', A)).toBe(`/info/pulse/pairs?address=${A}`)
    expect(tokenDetailPath(undefined, A)).toBe(`/info/tokens?address=${A}`)
  })

  it('trade and add links carry the tokens and the chain short name', () => {
    expect(addLiquidityPath('pulse', A)).toBe(`/add?currency=${A}&currency=&chain=pulse`)
    expect(addLiquidityPath('pulse', A, B)).toBe(`/add?currency=${A}&currency=${B}&chain=pulse`)
    expect(tradeTokenPath('pulse', A)).toBe(`/swap?outputCurrency=${A}&chain=pulse`)
    expect(tradePairPath('pulse', A, B)).toBe(`/swap?inputCurrency=${A}&outputCurrency=${B}&chain=pulse`)
  })

  it.each([
    ['/info/pulse/pairs', 'Pairs'],
    ['/info/tokens', 'Tokens'],
    ['/info', 'Overview'],
  ])('%s is under the %s tab', (path, tab) => expect(activeInfoTab(path)).toBe(tab))

  it.each([
    [A.toUpperCase().replace('0X', '0x'), A],
    [[A, B], A],
    ['0x12', undefined],
    ['<script>', undefined],
    [undefined, undefined],
  ])('address parameter %s → %s', (value, expected) => expect(addressParam(value as string)).toBe(expected))
})
