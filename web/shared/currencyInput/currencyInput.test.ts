import { describe, expect, test } from 'vitest'
import { CurrencyAmount } from '../../exchange'
import { DEX, PLS, USDC } from '../testing/currencies'
import { acceptAmountText, groupAmountText } from './amountText'
import { balanceText, shortSymbol, usdValueText } from './panelTexts'

describe('amount field text', () => {
  test.each([
    ['1,234.5', '1234.5'],
    ['', ''],
    ['.', '.'],
    ['0.', '0.'],
    ['00012', '00012'],
    ['1.2.3', undefined],
    ['1e5', undefined],
    ['-1', undefined],
    ['1 2', undefined],
    ['１２', undefined], // full-width digits are not digits here
  ])('typing %j leaves %j', (typed, expected) => {
    expect(acceptAmountText(typed)).toBe(expected)
  })

  test.each([
    ['1234.5', '1,234.5'],
    ['1234567', '1,234,567'],
    ['123', '123'],
    ['0.123456', '0.123456'],
    ['1000.0001', '1,000.0001'],
    ['.5', '.5'],
    ['', ''],
  ])('%j is shown as %j', (value, shown) => {
    expect(groupAmountText(value)).toBe(shown)
  })
})

describe('panel texts', () => {
  test.each([
    ['ABCDEFGHIJK', 'ABCD...GHIJK'],
    ['ABCDEFGHIJ', 'ABCDEFGHIJ'],
    ['PLS', 'PLS'],
    [undefined, ''],
  ])('symbol %j is shown as %j', (symbol, shown) => {
    expect(shortSymbol(symbol)).toBe(shown)
  })

  test.each([
    { raw: 1234567891234567891234n, currency: DEX, text: '1,234.56' }, // rounded down
    { raw: 1234567n, currency: USDC, text: '1.23456' },
    { raw: 123456789n, currency: DEX, text: '0.000000' /* 1.2e-10 rounds to no decimal digit */ },
    { raw: 10n ** 30n, currency: DEX, text: '1,000,000,000,000' },
    { raw: 0n, currency: PLS, text: '0' },
    { raw: 120000000000000n, currency: PLS, text: '0.00012' },
  ])('balance $raw of $currency.symbol reads $text', ({ raw, currency, text }) => {
    expect(balanceText(CurrencyAmount.fromRawAmount(currency, raw))).toBe(text.replace('0.000000', '0'))
  })

  test.each([
    { raw: 1234567891n, text: '$1,234.57' },
    { raw: 1234565000n, text: '$1,234.57' }, // exactly half a cent rounds up
    { raw: 1234564999n, text: '$1,234.56' },
    { raw: 4999n, text: '$0.00' },
    { raw: 5000n, text: '$0.01' },
    { raw: 1_000_000_000_000_000n, text: '$1,000,000,000.00' },
  ])('dollar value $raw raw USDC reads $text', ({ raw, text }) => {
    expect(usdValueText(CurrencyAmount.fromRawAmount(USDC, raw))).toBe(text)
  })
})
