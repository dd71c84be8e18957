import { describe, expect, test } from 'vitest'
import { formatReadableToWei, formatSupplyPreview, validateTokenSupply } from './supply'

describe('formatReadableToWei', () => {
  test.each([
    ['2.5', '2500000000000000000'],
    ['1000000', '1000000000000000000000000'],
    [' 7 ', '7000000000000000000'],
    ['.5', '500000000000000000'],
    ['3.', '3000000000000000000'],
    ['0.1234567890123456789', '123456789012345678'],
    ['0', '0'],
  ])('%j → %s base units', (typed, units) => {
    expect(formatReadableToWei(typed)).toBe(units)
  })

  test.each(['', 'abc', '-1', '1e3', '0x10', '1.2.3', '1,000'])('%j is refused', (typed) => {
    expect(() => formatReadableToWei(typed)).toThrow('Invalid token supply format')
  })

  test('another number of decimals pads to that many digits', () => {
    expect(formatReadableToWei('1.5', 6)).toBe('1500000')
  })
})

describe('validateTokenSupply', () => {
  test.each([
    ['', 'Supply required'],
    ['   ', 'Supply required'],
    ['abc', 'Invalid format'],
    ['0', 'Must be greater than 0'],
    ['-3', 'Must be greater than 0'],
    ['2e15', 'Exceeds maximum limit'],
    ['1000000000000001', 'Exceeds maximum limit'],
    ['9'.repeat(90), 'Exceeds maximum limit'],
    ['1e3', 'Invalid format'],
    ['0x10', 'Invalid format'],
  ])('%j → %s', (typed, error) => {
    expect(validateTokenSupply(typed)).toBe(error)
  })

  test.each(['1', '2.5', '1000000000000000', '0.000000000000000001'])('%j is valid', (typed) => {
    expect(validateTokenSupply(typed)).toBeUndefined()
  })

  test('the largest valid supply fits the token’s uint256 with room to spare', () => {
    expect(BigInt(formatReadableToWei('1000000000000000.999999999999999999')) < 2n ** 256n - 1n).toBe(true)
  })
})

test('the preview repeats the supply in whole tokens, grouped with 2 decimals', () => {
  expect(formatSupplyPreview('1234567.891')).toBe('1,234,567.89 tokens')
  expect(formatSupplyPreview('2.5')).toBe('2.50 tokens')
})
