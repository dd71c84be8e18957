import { describe, expect, test } from 'vitest'
import { ERC20Token, type Currency, type FeeAmount } from '../../exchange'
import { ChainId } from '../../frame/chains/chainId'
import { NATIVE_CURRENCY_ADDRESS } from '../../frame/chains/constants'
import { TOKENS, WNATIVE } from '../../frame/chains/tokens'
import { poolAddressOf, poolLookupTokens } from '../../shared/liquidity/poolLookups'
import { poolOfAddQuery } from './queryPool'

const chainId = ChainId.ETHEREUM
const token = (key: 'usdc' | 'weth') => {
  const t = TOKENS[chainId][key]!
  return new ERC20Token(chainId, t.address, t.decimals, t.symbol)
}
const USDC = token('usdc')
const WETH = token('weth')
const WPLS = new ERC20Token(chainId, WNATIVE[chainId]!.address, 18, 'WPLS')
/** The address the form itself reads, from the currencies it resolved (the native currency as its wrapped token). */
const DEPLOYER = '0x3333333333333333333333333333333333333333'
const INIT_CODE_HASH = `0x${'ab'.repeat(32)}` as const
const formPool = (a: Currency, b: Currency, fee: FeeAmount) => poolAddressOf(poolLookupTokens([a, b, fee]), DEPLOYER, INIT_CODE_HASH)
const search = (...values: string[]) => `?${values.map((v) => `currency=${encodeURIComponent(v)}`).join('&')}`

describe("the pool /add's address names, without a chain read", () => {
  test('is the pool the form reads', () => {
    expect(formPool(WPLS, USDC, 500)).toMatch(/^0x[0-9a-fA-F]{40}$/)
  })

  test.each([
    ['the native symbol and a token', search('PLS', USDC.address, '500'), formPool(WPLS, USDC, 500)],
    ['either order, the symbol in any case', search(USDC.address.toLowerCase(), 'pls', '500'), formPool(WPLS, USDC, 500)],
    ["the native currency's placeholder address", search(NATIVE_CURRENCY_ADDRESS, USDC.address, '500'), formPool(WPLS, USDC, 500)],
    ['the wrapped native token', search(WPLS.address, USDC.address, '500'), formPool(WPLS, USDC, 500)],
    ['two tokens in another tier', search(USDC.address, WETH.address, '2500'), formPool(USDC, WETH, 2500)],
  ])('%s', (_, query, expected) => {
    expect(expected).toMatch(/^0x[0-9a-fA-F]{40}$/)
    expect(poolOfAddQuery(query, chainId, DEPLOYER, INIT_CODE_HASH)).toBe(expected)
  })

  test.each([
    ['no fee tier', search('PLS', USDC.address)],
    ['a fee that is no tier', search('PLS', USDC.address, '501')],
    ['the native currency and its wrapped token (one token)', search('PLS', WPLS.address, '500')],
    ['an id that is neither the native symbol nor an address', search('PLS', 'USDC', '500')],
    ['no currency at all', ''],
  ])('names no pool with %s', (_, query) => {
    expect(poolOfAddQuery(query, chainId, DEPLOYER, INIT_CODE_HASH)).toBeUndefined()
  })
})
