import { describe, expect, it } from 'vitest'
import { MaxUint256, Rounding } from '../constants'
import { Token } from '../currency/token'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Fraction } from '../fractions/fraction'
import { Percent } from '../fractions/percent'
import { Price } from '../fractions/price'
import { CHAIN_ID, token0, token2 } from './fixtures'

describe('Fraction', () => {
  it('truncates the quotient toward zero and keeps the remainder', () => {
    expect(new Fraction(7n, 2n).quotient).toBe(3n)
    expect(new Fraction(-7n, 2n).quotient).toBe(-3n)
    expect(new Fraction(7n, 2n).remainder).toEqual(new Fraction(1n, 2n))
  })

  it('keeps an equal denominator on add and subtract, cross-multiplies otherwise, never reduces', () => {
    expect(new Fraction(1n, 10n).add(new Fraction(4n, 10n))).toEqual(new Fraction(5n, 10n))
    expect(new Fraction(1n, 10n).subtract(new Fraction(4n, 12n))).toEqual(new Fraction(-28n, 120n))
    expect(new Fraction(1n, 10n).multiply(new Fraction(4n, 12n))).toEqual(new Fraction(4n, 120n))
    expect(new Fraction(1n, 10n).divide(new Fraction(4n, 12n))).toEqual(new Fraction(12n, 40n))
    expect(new Fraction(2n, 4n).equalTo(new Fraction(1n, 2n))).toBe(true)
    expect(new Fraction(1n, 3n).lessThan(new Fraction(1n, 2n))).toBe(true)
    expect(new Fraction(1n, 3n).greaterThan(1n)).toBe(false)
  })

  it('parses numbers, integer texts and fraction-like objects, and refuses the rest', () => {
    expect(Fraction.tryParseFraction(5)).toEqual(new Fraction(5n))
    expect(Fraction.tryParseFraction('12')).toEqual(new Fraction(12n))
    expect(Fraction.tryParseFraction({ numerator: 1n, denominator: 3n })).toEqual(new Fraction(1n, 3n))
    expect(() => Fraction.tryParseFraction({} as never)).toThrow('Could not parse fraction')
    expect(() => Fraction.tryParseFraction(null as never)).toThrow('Could not parse fraction')
  })

  describe('toSignificant', () => {
    it.each([
      [new Fraction(30, 10), 1, Rounding.ROUND_HALF_UP, '3'],
      [new Fraction(126, 100), 2, Rounding.ROUND_HALF_UP, '1.3'],
      [new Fraction(124, 100), 2, Rounding.ROUND_HALF_UP, '1.2'],
      [new Fraction(125, 100), 2, Rounding.ROUND_HALF_UP, '1.3'],
      [new Fraction(129, 100), 2, Rounding.ROUND_DOWN, '1.2'],
      [new Fraction(121, 100), 2, Rounding.ROUND_UP, '1.3'],
      [new Fraction(-125, 100), 2, Rounding.ROUND_HALF_UP, '-1.3'],
      [new Fraction(-129, 100), 2, Rounding.ROUND_DOWN, '-1.2'],
      [new Fraction(123456, 1), 3, Rounding.ROUND_HALF_UP, '123000'],
      [new Fraction(1, 3), 4, Rounding.ROUND_HALF_UP, '0.3333'],
    ])('%o to %i digits (rounding %i) is %s', (fraction, digits, rounding, expected) => {
      expect(fraction.toSignificant(digits, undefined, rounding)).toBe(expected)
    })

    it('groups with the given format', () => {
      expect(new Fraction(123456789n).toSignificant(9, { groupSeparator: ',', groupSize: 3 })).toBe('123,456,789')
    })

    it.each([
      [0, '0 is not positive.'],
      [-1, '-1 is not positive.'],
      [1.5, '1.5 is not an integer.'],
    ])('refuses %d digits', (digits, message) => {
      expect(() => new Fraction(1).toSignificant(digits)).toThrow(message)
    })
  })

  describe('toFixed', () => {
    it.each([
      [new Fraction(30, 10), 0, Rounding.ROUND_HALF_UP, '3'],
      [new Fraction(1, 3), 2, Rounding.ROUND_HALF_UP, '0.33'],
      [new Fraction(2, 3), 2, Rounding.ROUND_DOWN, '0.66'],
      [new Fraction(1, 3), 2, Rounding.ROUND_UP, '0.34'],
      [new Fraction(5, 1000), 2, Rounding.ROUND_HALF_UP, '0.01'],
      [new Fraction(-5, 1000), 2, Rounding.ROUND_HALF_UP, '-0.01'],
      [new Fraction(-1, 3), 1, Rounding.ROUND_UP, '-0.4'],
      [new Fraction(999, 1000), 2, Rounding.ROUND_HALF_UP, '1.00'],
      [new Fraction(MaxUint256, 3n), 1, Rounding.ROUND_DOWN, `${MaxUint256 / 3n}.0`],
    ])('%o to %i places (rounding %i) is %s', (fraction, places, rounding, expected) => {
      expect(fraction.toFixed(places, undefined, rounding)).toBe(expected)
    })

    it('refuses negative and fractional places', () => {
      expect(() => new Fraction(1).toFixed(-1)).toThrow('-1 is negative.')
      expect(() => new Fraction(1).toFixed(0.5)).toThrow('0.5 is not an integer.')
    })
  })
})

describe('Percent', () => {
  it('prints the value times 100 and stays a percent through arithmetic', () => {
    const fee = new Percent(29n, 10000n)
    expect(fee.toSignificant()).toBe('0.29')
    expect(fee.toFixed()).toBe('0.29')
    expect(fee.add(new Percent(1n, 100n))).toBeInstanceOf(Percent)
    expect(fee.multiply(2n).isPercent).toBe(true)
    expect(Percent.toPercent(new Fraction(1n, 2n)).toFixed(0)).toBe('50')
  })
})

describe('CurrencyAmount', () => {
  it('caps the integer part at 2^256 − 1', () => {
    expect(CurrencyAmount.fromRawAmount(token0, MaxUint256).quotient).toBe(MaxUint256)
    expect(() => CurrencyAmount.fromRawAmount(token0, MaxUint256 + 1n)).toThrow('Invariant failed')
    expect(() => CurrencyAmount.fromRawAmount(token0, MaxUint256).add(CurrencyAmount.fromRawAmount(token0, 1n))).toThrow('Invariant failed')
    expect(() => CurrencyAmount.fromFractionalAmount(token0, 1n, 0n)).toThrow('Invariant failed')
  })

  it('adds only equal currencies and keeps fractions unrounded', () => {
    const a = CurrencyAmount.fromRawAmount(token0, 10n)
    expect(() => a.add(CurrencyAmount.fromRawAmount(token2, 1n) as never)).toThrow('Invariant failed')
    const third = a.divide(3n)
    expect(third.quotient).toBe(3n)
    expect(third.multiply(3n).quotient).toBe(10n)
    expect(third.currency).toBe(token0)
  })

  it('formats in whole units, rounding down by default', () => {
    const usd = CurrencyAmount.fromRawAmount(token2, 1_234_567n) // 6 decimals
    expect(usd.toSignificant()).toBe('1.23456')
    expect(usd.toSignificant(3, undefined, Rounding.ROUND_HALF_UP)).toBe('1.23')
    expect(usd.toFixed()).toBe('1.234567')
    expect(usd.toFixed(2)).toBe('1.23')
    expect(() => usd.toFixed(7)).toThrow('Invariant failed')
  })

  it.each([
    [token2, 1_230_000n, '1.23'],
    [token2, 1_000_000n, '1'],
    [token2, 5n, '0.000005'],
    [token0, 10n ** 40n + 1n, '10000000000000000000000.000000000000000001'],
    [token0, 0n, '0'],
  ])('toExact of %s raw %s is %s', (token, raw, expected) => {
    expect(CurrencyAmount.fromRawAmount(token, raw).toExact()).toBe(expected)
  })

  it('toExact groups with a format', () => {
    expect(CurrencyAmount.fromRawAmount(token2, 1_234_567_500_000n).toExact({ groupSeparator: ',', groupSize: 3 })).toBe('1,234,567.5')
  })
})

describe('Price', () => {
  const usd = new Token(CHAIN_ID, '0x00000000000000000000000000000000000000f6', 6, 'USD')
  // 1 token0 (18 decimals) = 2000 USD (6 decimals): raw price 2000e6 / 1e18
  const price = new Price(token0, usd, 10n ** 18n, 2000n * 10n ** 6n)

  it('adjusts for decimals and inverts', () => {
    expect(price.toSignificant()).toBe('2000')
    expect(price.toFixed(2)).toBe('2000.00')
    expect(price.invert().toSignificant(3)).toBe('0.0005')
    expect(price.invert().baseCurrency).toBe(usd)
  })

  it('quotes amounts of the base currency only', () => {
    const quoted = price.quote(CurrencyAmount.fromRawAmount(token0, 10n ** 17n))
    expect(quoted.currency).toBe(usd)
    expect(quoted.quotient).toBe(200n * 10n ** 6n)
    expect(() => price.quote(CurrencyAmount.fromRawAmount(usd, 1n) as never)).toThrow('Invariant failed')
  })

  it('chains prices whose currencies meet, and builds from two amounts', () => {
    const back = price.multiply(price.invert())
    expect(back.baseCurrency).toBe(token0)
    expect(back.quoteCurrency).toBe(token0)
    expect(back.equalTo(1n)).toBe(true)
    expect(() => price.multiply(price as never)).toThrow('Invariant failed')
    const fromAmounts = new Price({
      baseAmount: CurrencyAmount.fromRawAmount(token0, 10n ** 18n),
      quoteAmount: CurrencyAmount.fromRawAmount(usd, 2000n * 10n ** 6n),
    })
    expect(fromAmounts.equalTo(price)).toBe(true)
  })
})
