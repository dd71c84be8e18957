import { describe, expect, test } from 'vitest'
import { CurrencyAmount, Percent, type Currency } from '../../exchange'
import { pairFromReserves } from '../../shared/liquidity'
import { NATIVE, TOKEN_A, TOKEN_B } from '../../shared/liquidity-forms/core/fixtures'
import { BurnField, burnSlice, deriveBurnAmounts, initialBurnState, percentFromText, percentNumber, typeInputBurn, type BurnState } from './burnState'

describe('the burn slice', () => {
  test('starts at a percentage of "0" and each input sets both the field and the text', () => {
    const initial = burnSlice.reducer(undefined, { type: '@@init' })
    expect(initial).toEqual({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '0' })
    const action = typeInputBurn({ field: BurnField.CURRENCY_B, typedValue: '1.5' })
    expect(action.type).toBe('burn/typeInputBurn')
    const typed = burnSlice.reducer(initial, action)
    expect(typed).toEqual({ independentField: BurnField.CURRENCY_B, typedValue: '1.5' })
    expect(burnSlice.reducer(typed, typeInputBurn({ field: BurnField.LIQUIDITY_PERCENT, typedValue: '0' }))).toEqual(initialBurnState)
  })
})

describe('percent text', () => {
  test.each([
    ['50', 50n, 100n],
    ['0.5', 5n, 1000n],
    ['.25', 25n, 10000n],
    ['100', 100n, 100n],
    ['7.', 7n, 100n],
  ])('%s reads as %i / %i', (text, numerator, denominator) => {
    expect(percentFromText(text)!.equalTo(new Percent(numerator, denominator))).toBe(true)
  })

  test.each(['', '.', 'abc', '-5', '1e2', '5%'])('%j is no percentage', (text) => {
    expect(percentFromText(text)).toBeUndefined()
  })

  test.each([
    [new Percent(1n, 2n), 50],
    [new Percent(1n, 200n), 0.5],
    [new Percent(2n, 3n), 66.66],
    [new Percent(0n, 1n), 0],
  ])('%s as a number', (percent, want) => {
    expect(percentNumber(percent)).toBe(want)
  })
})

// Reserves that do not divide evenly, so every rounding step shows.
const pair = pairFromReserves(TOKEN_A, TOKEN_B, [1_000_003n, 333_337n])
const lp = (raw: bigint) => CurrencyAmount.fromRawAmount(pair.liquidityToken, raw)
const supply = lp(900_001n)
const balance = lp(300_007n)
// the balance's share of each reserve: 1_000_003 × 300_007 / 900_001 and 333_337 × 300_007 / 900_001, rounded down
const valueA = 333_341n
const valueB = 111_114n
const ACCOUNT = '0x00000000000000000000000000000000000000A1'
const atoms = (text: string) => `0.${text.padStart(18, '0')}`

const derive = (state: BurnState, overrides: Partial<Parameters<typeof deriveBurnAmounts>[0]> = {}) =>
  deriveBurnAmounts({ state, account: ACCOUNT, currencyA: TOKEN_A, currencyB: TOKEN_B, pair, balance, totalSupply: supply, ...overrides })
const raws = ({ parsedAmounts: p, error }: ReturnType<typeof deriveBurnAmounts>) => ({
  percent: percentNumber(p[BurnField.LIQUIDITY_PERCENT]),
  liquidity: p[BurnField.LIQUIDITY]?.quotient,
  a: p[BurnField.CURRENCY_A]?.quotient,
  b: p[BurnField.CURRENCY_B]?.quotient,
  error,
})

describe('classic burn amounts', () => {
  test('the member values of the whole balance are the figures the other fields are measured against', () => {
    expect(raws(derive({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '100' }))).toEqual({
      percent: 100,
      liquidity: 300_007n,
      a: valueA,
      b: valueB,
      error: undefined,
    })
  })

  test.each([
    // field, typed, percent shown, LP burned, A paid, B paid
    ['half by percent', BurnField.LIQUIDITY_PERCENT, '50', 50, 150_003n, 166_670n, 55_557n],
    ['a tenth by percent', BurnField.LIQUIDITY_PERCENT, '10', 10, 30_000n, 33_333n, 11_111n],
    ['a fraction of a percent', BurnField.LIQUIDITY_PERCENT, '0.5', 0.5, 1_500n, 1_666n, 555n],
    ['a typed LP amount', BurnField.LIQUIDITY, atoms('100000'), 33.33, 100_000n, 111_111n, 37_037n],
    ['the whole LP balance typed', BurnField.LIQUIDITY, atoms('300007'), 100, 300_007n, valueA, valueB],
    ['a typed amount of A', BurnField.CURRENCY_A, atoms('33334'), 9.99, 30_000n, 33_333n, 11_111n],
    ['all of B', BurnField.CURRENCY_B, atoms(String(valueB)), 100, 300_007n, valueA, valueB],
  ])('%s', (_, field, typed, percent, liquidity, a, b) => {
    expect(raws(derive({ independentField: field, typedValue: typed }))).toEqual({ percent, liquidity, a, b, error: undefined })
  })

  test('each member is what the pair pays for the LP burned, not the share of the whole balance\u2019s value', () => {
    // a tenth of the balance's value of A is 33_334; burning the 30_000 LP a tenth of the balance is pays 33_333
    const { parsedAmounts } = derive({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '10' })
    const paid = pair.getLiquidityValue(TOKEN_A, supply, parsedAmounts[BurnField.LIQUIDITY]!)
    expect(parsedAmounts[BurnField.CURRENCY_A]!.quotient).toBe(paid.quotient)
    expect(new Percent(1n, 10n).multiply(valueA).quotient).toBe(paid.quotient + 1n)
  })

  test.each([
    ['zero percent', BurnField.LIQUIDITY_PERCENT, '0'],
    ['more than all of it', BurnField.LIQUIDITY_PERCENT, '100.01'],
    ['not a number', BurnField.LIQUIDITY_PERCENT, 'x'],
    ['one LP unit above the balance', BurnField.LIQUIDITY, atoms('300008')],
    ['one unit of A above its value', BurnField.CURRENCY_A, atoms(String(valueA + 1n))],
    ['one unit of B above its value', BurnField.CURRENCY_B, atoms(String(valueB + 1n))],
    ['an empty amount', BurnField.CURRENCY_B, ''],
  ])('%s asks for nothing', (_, field, typed) => {
    expect(raws(derive({ independentField: field, typedValue: typed }))).toEqual({
      percent: 0,
      liquidity: undefined,
      a: undefined,
      b: undefined,
      error: 'Enter an amount',
    })
  })

  test.each([
    ['no account', { account: undefined }, 'Connect Wallet', 150_003n],
    ['no LP balance', { balance: lp(0n) }, 'Enter an amount', undefined],
    ['a supply read below the balance', { totalSupply: lp(300_006n) }, 'Enter an amount', 150_003n],
    ['no pair yet', { pair: undefined }, 'Enter an amount', undefined],
  ])('%s', (_, overrides, error, liquidity) => {
    const derived = raws(derive({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '50' }, overrides))
    expect(derived).toMatchObject({ percent: 50, liquidity, error })
    if (error !== 'Connect Wallet') expect([derived.a, derived.b]).toEqual([undefined, undefined])
  })

  test('a native member is paid as the native currency, in the same raw amount as its wrapped token', () => {
    const wrapped = NATIVE.wrapped
    const nativePair = pairFromReserves(TOKEN_A, wrapped, [1_000_003n, 333_337n])
    const nativeLp = (raw: bigint) => CurrencyAmount.fromRawAmount(nativePair.liquidityToken, raw)
    const inputs = { pair: nativePair, balance: nativeLp(300_007n), totalSupply: nativeLp(900_001n) }
    const asNative = derive({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '50' }, { ...inputs, currencyB: NATIVE as Currency })
    const asWrapped = derive({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '50' }, { ...inputs, currencyB: wrapped })
    expect(asNative.parsedAmounts[BurnField.CURRENCY_B]!.currency.isNative).toBe(true)
    expect(raws(asNative)).toEqual(raws(asWrapped))
  })
})
