import { beforeEach, describe, expect, it } from 'vitest'
import { configureChainSettings } from '../chainSettings'
import { ERC20Token } from '../currency/erc20Token'
import { Native } from '../currency/native'
import { Token } from '../currency/token'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { CHAIN_ID, TEST_SETTINGS, useTestSettings } from './fixtures'

const LOWER = '0xa1077a294dde1b09bb078844df40758a5d0f9a27'
const CHECKSUMMED = '0xA1077a294dDE1B09bB078844df40758a5D0f9a27'

describe('currencies', () => {
  beforeEach(useTestSettings)

  it('builds one cached native per chain with the chain table values, wrapping to WPLS', () => {
    const native = Native.onChain(CHAIN_ID)
    expect(Native.onChain(CHAIN_ID)).toBe(native)
    expect([native.name, native.symbol, native.decimals, native.isNative, native.isToken]).toEqual(['Pulse', 'PLS', 18, true, false])
    expect(native.wrapped.address).toBe(CHECKSUMMED)
    expect([native.wrapped.symbol, native.wrapped.name, native.wrapped.decimals]).toEqual(['WPLS', 'Wrapped Pulse', 18])
    expect(native.equals(Native.onChain(CHAIN_ID))).toBe(true)
    expect(native.equals(native.wrapped)).toBe(false)
  })

  it('re-expresses native amounts in the wrapped token and leaves token amounts alone', () => {
    const native = Native.onChain(CHAIN_ID)
    const amount = CurrencyAmount.fromRawAmount(native, 5n)
    expect(amount.wrapped.currency).toBe(native.wrapped)
    expect(amount.wrapped.quotient).toBe(5n)
    const tokenAmount = CurrencyAmount.fromRawAmount(native.wrapped, 5n)
    expect(tokenAmount.wrapped).toBe(tokenAmount)
  })

  it('fails for an unknown chain and for a chain without a wrapped native token', () => {
    expect(() => Native.onChain(1)).toThrow('Invariant failed')
    configureChainSettings({ ...TEST_SETTINGS, wrappedNative: null })
    expect(() => Native.onChain(CHAIN_ID).wrapped).toThrow('Invariant failed')
  })

  it.each([
    ['chain id not safe', () => new Token(2 ** 53, CHECKSUMMED, 18, 'X')],
    ['decimals above 254', () => new Token(CHAIN_ID, CHECKSUMMED, 255, 'X')],
    ['negative decimals', () => new Token(CHAIN_ID, CHECKSUMMED, -1, 'X')],
    ['fractional decimals', () => new Token(CHAIN_ID, CHECKSUMMED, 1.5, 'X')],
  ])('rejects %s', (_name, build) => {
    expect(build).toThrow('Invariant failed')
  })

  it('checksums ERC-20 addresses whatever their case and names bad ones', () => {
    expect(new ERC20Token(CHAIN_ID, LOWER, 18, 'W').address).toBe(CHECKSUMMED)
    expect(new ERC20Token(CHAIN_ID, LOWER.toUpperCase().replace('0X', '0x'), 18, 'W').address).toBe(CHECKSUMMED)
    expect(() => new ERC20Token(CHAIN_ID, '0x123', 18, 'W')).toThrow('0x123 is not a valid address.')
  })

  it('compares tokens by chain and exact address text, and orders them by lower-cased address', () => {
    const a = new Token(CHAIN_ID, '0xAAaa000000000000000000000000000000000000', 18, 'A')
    const b = new Token(CHAIN_ID, '0xbbbb000000000000000000000000000000000000', 18, 'B')
    expect(a.sortsBefore(b)).toBe(true)
    expect(b.sortsBefore(a)).toBe(false)
    expect(a.equals(new Token(CHAIN_ID, a.address, 6, 'other'))).toBe(true)
    expect(a.equals(new Token(CHAIN_ID, a.address.toLowerCase(), 18, 'A'))).toBe(false)
    expect(a.equals(new Token(1, a.address, 18, 'A'))).toBe(false)
    expect(() => a.sortsBefore(new Token(1, b.address, 18, 'B'))).toThrow('Invariant failed')
    expect(() => a.sortsBefore(new Token(CHAIN_ID, a.address.toLowerCase(), 18, 'A'))).toThrow('Invariant failed')
    expect(a.serialize).toEqual({ address: a.address, chainId: CHAIN_ID, decimals: 18, symbol: 'A', name: undefined, projectLink: undefined })
  })
})
