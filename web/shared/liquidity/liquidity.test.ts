import { describe, expect, test } from 'vitest'
import { getAddress } from 'viem'
import { CurrencyAmount, ERC20Token, Native, Price, calculateSlippageAmount, type Currency } from '../../exchange'
import { NATIVE_PSEUDO_ADDRESS, currencyId, parseCurrencyId, placeholderTokenSymbol } from './currencyId'
import { currencyIdsFromQuery, currencyValuesAfterSelect } from './currencyParams'
import { formatCurrencyAmount, formatPrice, formatRawAmount } from './formatAmounts'
import { PoolState, derivePairState, derivePoolState } from './lookupState'
import { getLPSymbol } from './lpSymbol'
import { maxAmountSpend } from './maxAmountSpend'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
const PLS = Native.onChain(369)
const WPLS = PLS.wrapped
const USDC = new ERC20Token(369, getAddress('0x15d38573d2feeb82e7ad5187ab8c1d52810b1f07'), 6, 'USDC', 'USD Coin')
const DEX = new ERC20Token(369, getAddress('0x00000000000000000000000000000000000000d1'), 18, 'DEX', 'DEX')

describe('currency ids in URLs', () => {
  test('native is its upper-case symbol, a token its address', () => {
    expect(currencyId(PLS)).toBe('PLS')
    expect(currencyId(USDC)).toBe(USDC.address)
    expect(() => currencyId({} as never)).toThrow('invalid currency')
  })

  test.each([
    { id: 'PLS', expected: { kind: 'native' } },
    { id: 'pls', expected: { kind: 'native' } },
    { id: NATIVE_PSEUDO_ADDRESS.toLowerCase(), expected: { kind: 'native' } },
    { id: USDC.address.toLowerCase(), expected: { kind: 'token', address: USDC.address } },
    { id: '0x123', expected: null },
    { id: 'ETH', expected: null },
    { id: '', expected: null },
    { id: undefined, expected: null },
  ])('parses $id', ({ id, expected }) => {
    expect(parseCurrencyId(id, 'PLS')).toEqual(expected)
  })

  test('an unknown address is shown under a placeholder symbol', () => {
    expect(placeholderTokenSymbol('0x15d38573d2feeb82e7ad5187ab8c1d52810b1f07')).toBe('TOKEN-0x15D385')
  })
})

describe('the currency query of the liquidity pages', () => {
  const defaults = { nativeSymbol: 'PLS', defaultTokenB: DEX.address }
  test.each([
    { values: undefined, expected: ['PLS', DEX.address] },
    { values: [], expected: ['PLS', DEX.address] },
    { values: USDC.address, expected: [USDC.address, undefined] },
    { values: [USDC.address, 'PLS', '500'], expected: [USDC.address, 'PLS'] },
  ])('values $values', ({ values, expected }) => {
    expect(currencyIdsFromQuery(values, defaults)).toEqual(expected)
  })

  const names = { nativeSymbol: 'PLS', wrappedNativeAddress: WPLS.address }
  test.each([
    { name: 'native on A while B is the wrapped native', side: 'A', selectedId: 'PLS', otherId: WPLS.address, expected: ['PLS'] },
    {
      name: 'wrapped native on B while A is native',
      side: 'B',
      selectedId: WPLS.address.toLowerCase(),
      otherId: 'PLS',
      expected: [WPLS.address.toLowerCase()],
    },
    { name: 'the other side’s currency', side: 'A', selectedId: USDC.address, otherId: USDC.address, expected: [USDC.address] },
    { name: 'a new currency for A', side: 'A', selectedId: USDC.address, otherId: 'PLS', expected: [USDC.address, 'PLS'] },
    { name: 'a new currency for B', side: 'B', selectedId: USDC.address, otherId: 'PLS', expected: ['PLS', USDC.address] },
  ] as const)('selecting $name', ({ side, selectedId, otherId, expected }) => {
    expect(currencyValuesAfterSelect({ side, selectedId, otherId, ...names })).toEqual(expected)
  })
})

describe('pool and pair lookup states', () => {
  const valid = <T>(result: T | null) => ({ valid: true, loading: false, result })
  const slot0 = valid({ sqrtPriceX96: 1n << 96n })
  const liquidity = valid(5n)
  const build = () => 'pool'
  test.each([
    { name: 'no address', args: [undefined, slot0, liquidity], expected: [PoolState.INVALID, null] },
    { name: 'an invalid read', args: ['0x1', { ...slot0, valid: false }, liquidity], expected: [PoolState.INVALID, null] },
    { name: 'a read loading', args: ['0x1', slot0, { ...liquidity, loading: true }], expected: [PoolState.LOADING, null] },
    { name: 'no result', args: ['0x1', valid(null), liquidity], expected: [PoolState.NOT_EXISTS, null] },
    { name: 'a zero price', args: ['0x1', valid({ sqrtPriceX96: 0n }), liquidity], expected: [PoolState.NOT_EXISTS, null] },
    { name: 'both read', args: ['0x1', slot0, liquidity], expected: [PoolState.EXISTS, 'pool'] },
  ] as const)('pool: $name', ({ args, expected }) => {
    expect(derivePoolState(args[0], args[1] as never, args[2] as never, build)).toEqual(expected)
  })

  test('a pool the builder rejects does not exist', () => {
    expect(
      derivePoolState('0x1', slot0, liquidity, () => {
        throw new Error('bad tick')
      }),
    ).toEqual([PoolState.NOT_EXISTS, null])
  })

  test.each([
    { name: 'loading', tokens: { tokenA: USDC, tokenB: DEX }, read: { valid: true, loading: true }, expected: [PoolState.LOADING, null] },
    { name: 'a missing member', tokens: { tokenA: USDC, tokenB: undefined }, read: valid([1n, 2n]), expected: [PoolState.INVALID, null] },
    { name: 'the same token twice', tokens: { tokenA: USDC, tokenB: USDC }, read: valid([1n, 2n]), expected: [PoolState.INVALID, null] },
    { name: 'no reserves', tokens: { tokenA: USDC, tokenB: DEX }, read: valid(null), expected: [PoolState.NOT_EXISTS, null] },
    { name: 'reserves', tokens: { tokenA: USDC, tokenB: DEX }, read: valid([1n, 2n]), expected: [PoolState.EXISTS, 'pair'] },
  ])('pair: $name', ({ tokens, read, expected }) => {
    expect(derivePairState(tokens, read as never, () => 'pair')).toEqual(expected)
  })
})

describe('amounts', () => {
  test.each<{ balance: CurrencyAmount<Currency>; expected: bigint }>([
    { balance: CurrencyAmount.fromRawAmount(PLS, 10n ** 15n), expected: 0n },
    { balance: CurrencyAmount.fromRawAmount(PLS, 10n ** 15n + 1n), expected: 1n },
    { balance: CurrencyAmount.fromRawAmount(PLS, 0n), expected: 0n },
    { balance: CurrencyAmount.fromRawAmount(USDC, 7n), expected: 7n },
  ])('maxAmountSpend of $balance.quotient $balance.currency.symbol', ({ balance, expected }) => {
    expect(maxAmountSpend(balance)?.quotient).toBe(expected)
  })
  test('maxAmountSpend of nothing is nothing', () => expect(maxAmountSpend(undefined)).toBeUndefined())

  test('slippage bounds: 10000 at 50 basis points', () => {
    expect(calculateSlippageAmount(CurrencyAmount.fromRawAmount(USDC, 10000n), 50)).toEqual([9950n, 10050n])
  })

  test.each([
    { amount: undefined, digits: 4, expected: '-' },
    { amount: CurrencyAmount.fromRawAmount(USDC, 0n), digits: 4, expected: '0' },
    { amount: CurrencyAmount.fromRawAmount(USDC, 50n), digits: 4, expected: '<0.0001' },
    { amount: CurrencyAmount.fromRawAmount(USDC, 100n), digits: 4, expected: '0.0001' },
    { amount: CurrencyAmount.fromRawAmount(USDC, 1_234_567_891n), digits: 4, expected: '1,234' },
    { amount: CurrencyAmount.fromRawAmount(DEX, 1234567891234n * 10n ** 18n), digits: 6, expected: '1,234,560,000,000' },
  ])('formatCurrencyAmount $expected (amounts round down: never more than is held)', ({ amount, digits, expected }) => {
    expect(formatCurrencyAmount(amount, digits, 'en-US')).toBe(expected)
  })

  test.each([
    { price: undefined, expected: '-' },
    { price: new Price(DEX, USDC, 10n ** 18n, 50n), expected: '<0.0001' },
    { price: new Price(DEX, USDC, 10n ** 18n, 12_345_678n), expected: '12.35' },
    { price: new Price(USDC, DEX, 1n, 12_345n * 10n ** 12n), expected: '12,350' },
  ])('formatPrice $expected', ({ price, expected }) => {
    expect(formatPrice(price, 4, 'en-US')).toBe(expected)
  })

  test.each([
    ['123456789', 6, 4, '123.5'],
    ['1', 18, 3, '0.000000000000000001'],
    ['12.5', 6, 4, '-'],
    ['', 6, 4, '-'],
  ] as const)('formatRawAmount(%s, %i, %i) = %s', (raw, decimals, digits, expected) => {
    expect(formatRawAmount(raw, decimals, digits)).toBe(expected)
  })

  test('LP symbols show the wrapped native as native', () => {
    expect(getLPSymbol('WPLS', 'DEX', { nativeSymbol: 'PLS', wrappedNativeSymbol: 'WPLS' })).toBe('PLS-DEX LP')
    expect(getLPSymbol('USDC', 'DEX', { nativeSymbol: 'PLS', wrappedNativeSymbol: 'WPLS' })).toBe('USDC-DEX LP')
  })
})
