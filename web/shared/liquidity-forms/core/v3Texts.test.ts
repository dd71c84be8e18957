import { describe, expect, test } from 'vitest'
import { CurrencyAmount } from '../../../exchange'
import { TOKEN_A, TOKEN_B, whole } from './fixtures'
import { shortSymbol, v3Summary, v3SupplyingText } from './v3Texts'

describe('concentrated deposit texts', () => {
  const a = CurrencyAmount.fromRawAmount(TOKEN_A, 1_234_567n * 10n ** 12n)
  const b = whole(TOKEN_B, 20n)
  test.each([
    { name: 'in range', locked: { a: false, b: false }, out: false, expected: 'Supplying 1.234 AAA and 20 BBB' },
    { name: 'out of range, A locked', locked: { a: true, b: false }, out: true, expected: 'Supplying 20 BBB' },
    { name: 'out of range, B locked', locked: { a: false, b: true }, out: true, expected: 'Supplying 1.234 AAA' },
  ])('pending text $name', ({ locked, out, expected }) => {
    expect(v3SupplyingText(a, b, locked, out)).toBe(expected)
  })
  test('summaries use the raw amounts to 4 significant digits', () => {
    expect(v3Summary('Add', a, b)).toBe('Add 1.235 AAA and 20 BBB')
    expect(v3Summary('Increase', b, a)).toBe('Increase 20 BBB and 1.235 AAA')
  })
  test.each([
    { symbol: 'ABCDEFGHIJKLMNOPQRSTU', expected: 'ABCD...QRSTU' },
    { symbol: 'ABCDEFGHIJKLMNOPQRST', expected: 'ABCDEFGHIJKLMNOPQRST' },
    { symbol: undefined, expected: 'Select' },
  ])('symbol $symbol', ({ symbol, expected }) => {
    expect(shortSymbol(symbol)).toBe(expected)
  })
})
