import { describe, expect, test } from 'vitest'
import { amountProblem, amountToRaw, needsApproval, percentOfBalance, readAmountInput } from './amountInput'

const E18 = 10n ** 18n

describe('readAmountInput', () => {
  test.each([
    ['12.5', '12.5'],
    ['12,5', '12.5'],
    ['.5', '.5'],
    ['7', '7'],
    ['', ''],
    ['1.2.3', null],
    ['1,2.3', null],
    ['abc', null],
    ['-1', null],
    ['1e5', null],
    [' 1', null],
    [`0.${'1'.repeat(18)}`, `0.${'1'.repeat(18)}`],
    [`0.${'1'.repeat(19)}`, null],
  ])('%j → %j', (text, expected) => {
    expect(readAmountInput(text)).toBe(expected)
  })
})

describe('amountToRaw', () => {
  test.each([
    ['1.5', 15n * 10n ** 17n],
    ['0,000000000000000001', 1n],
    ['.25', 25n * 10n ** 16n],
    ['3.', 3n * E18],
    ['', null],
    ['.', null],
    ['x', null],
  ])('%j → %s', (text, raw) => {
    expect(amountToRaw(text)).toBe(raw)
  })
})

describe('amountProblem: whether a stake or unstake can be confirmed', () => {
  const balance = (5n * E18).toString()
  test.each([
    ['5', null],
    ['4.999999999999999999', null],
    ['5.000000000000000001', 'exceeds'],
    ['6', 'exceeds'],
    ['0', 'zero'],
    ['0.000', 'zero'],
    ['', 'invalid'],
    ['abc', 'invalid'],
    ['1..2', 'invalid'],
  ])('%j against a balance of 5 → %s', (text, problem) => {
    expect(amountProblem(text, balance)).toBe(problem)
  })

  test('an unloaded or malformed balance counts as nothing available', () => {
    expect(amountProblem('1', 'NaN')).toBe('exceeds')
    expect(amountProblem('1', 0n)).toBe('exceeds')
  })
})

describe('needsApproval', () => {
  test.each([
    ['2', 2n * E18, false],
    ['2.000000000000000001', 2n * E18, true],
    ['1', '0', true],
    ['', '0', false],
    ['abc', '0', false],
  ])('%j with allowance %s → %s', (text, allowance, expected) => {
    expect(needsApproval(text, allowance)).toBe(expected)
  })
})

describe('percentOfBalance', () => {
  test.each([
    [10n * E18, 25, '2.5'],
    [10n * E18, 100, '10'],
    [3n, 50, '0.000000000000000002'], // 1.5 units rounds half up
    [1n, 25, '0'],
    [0n, 75, '0'],
    [10n * E18, 101, '0'],
  ])('%s × %s%% → %s', (balance, percent, text) => {
    expect(percentOfBalance(balance, percent)).toBe(text)
  })
})
