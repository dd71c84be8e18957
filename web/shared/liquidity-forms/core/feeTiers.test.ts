import { describe, expect, it } from 'vitest'
import { FeeAmount, MAX_TICK, MIN_TICK } from '../../../exchange'
import { limitTicks, parseFeeTier, presetRangeTexts, rangePresetButtons, RANGE_PRESETS } from './feeTiers'

describe('fee tier from the URL', () => {
  it.each([
    ['100', FeeAmount.LOWEST],
    ['500', FeeAmount.LOW],
    ['2500', FeeAmount.MEDIUM],
    ['10000', FeeAmount.HIGH],
    ['3000', undefined],
    ['501', undefined],
    ['abc', undefined],
    ['', undefined],
    ['1e4', undefined],
    ['-500', undefined],
    ['500.0', undefined],
    [undefined, undefined],
  ])('%s → %s', (value, fee) => {
    expect(parseFeeTier(value)).toBe(fee)
  })
})

describe('range presets', () => {
  it.each([
    [FeeAmount.LOWEST, ['0.1% buy/sell', '0.5% buy/sell', '1% buy/sell', 'One Side Sell 1000x']],
    [FeeAmount.LOW, ['5% buy/sell', '10% buy/sell', '20% buy/sell', 'One Side Sell 1000x']],
    [FeeAmount.MEDIUM, ['10% buy/sell', '20% buy/sell', '50% buy/sell', 'One Side Sell 1000x']],
    [FeeAmount.HIGH, ['10% buy/sell', '20% buy/sell', '50% buy/sell', 'One Side Sell 1000x']],
  ])('tier %s shows its presets in numeric order', (fee, labels) => {
    expect(rangePresetButtons(fee).map((b) => b.label)).toEqual(labels)
  })

  it('turns a preset into bound texts around the price, inverted for the other base', () => {
    expect(presetRangeTexts(2, RANGE_PRESETS[FeeAmount.LOW][5], false)).toEqual({ left: '1.9', right: '2.108' })
    expect(presetRangeTexts(4, RANGE_PRESETS[FeeAmount.HIGH][98], true)).toEqual({ left: '0.245', right: '250' })
    // 8 significant digits, no float noise
    expect(presetRangeTexts(1 / 3, RANGE_PRESETS[FeeAmount.MEDIUM][10], false)).toEqual({ left: '0.3', right: '0.37' })
  })
})

describe('limit ticks are the outermost multiples of the spacing', () => {
  it.each([
    [FeeAmount.LOWEST, MIN_TICK, MAX_TICK],
    [FeeAmount.LOW, -887270, 887270],
    [FeeAmount.MEDIUM, -887250, 887250],
    [FeeAmount.HIGH, -887200, 887200],
  ])('tier %s', (fee, lower, upper) => {
    expect(limitTicks(fee)).toEqual({ lower, upper })
  })
})
