import { describe, expect, test } from 'vitest'
import { changeText, chartPriceText, withOpacity } from './chartTexts'

describe('chart modal texts', () => {
  test.each([
    [undefined, 'N/A'],
    [Number.NaN, 'N/A'],
    [0, '$0.00'],
    [0.00000123456, '$0.000001235'],
    [0.00001, '$0.00001000'],
    [0.0000999991, '$0.0001000'],
    [0.0001, '$0.000100'],
    [0.00987654, '$0.009877'],
    [0.01, '$0.0100'],
    [0.56789, '$0.5679'],
    [1, '$1.00'],
    [1234.5678, '$1.23K'],
    [2_500_000, '$2.50M'],
  ])('price %s reads %s', (value, text) => {
    expect(chartPriceText(value)).toBe(text)
  })

  test.each([
    [12.345, '+12.35%', '#06b951'],
    [-3.2, '-3.20%', '#FF4747'],
    [0, '0.00%', '#949191d8'],
    [undefined, '0.00%', '#949191d8'],
    [Number.NaN, '0.00%', '#949191d8'],
  ])('change %s reads %s in %s', (change, text, colour) => {
    expect(changeText(change)).toEqual({ text, colour })
  })

  test('the fill is the line colour at 36 % opacity, whatever alpha the colour carries', () => {
    expect(withOpacity('#06b951', 0.36)).toBe('rgba(6, 185, 81, 0.36)')
    expect(withOpacity('#949191d8', 0.36)).toBe('rgba(148, 145, 145, 0.36)')
  })
})
