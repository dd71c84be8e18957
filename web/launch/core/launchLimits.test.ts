import { describe, expect, test } from 'vitest'
import { limitSummaryText, prepareLaunchLimits, wholePercent } from './launchLimits'

test.each([
  ['2.75', 2n],
  ['0.5', 0n],
  ['1', 1n],
  ['100', 100n],
  ['5.999', 5n],
  ['abc', undefined],
  ['-1', undefined],
  ['', undefined],
])('percent %j is sent as %s', (typed, sent) => {
  expect(wholePercent(typed)).toBe(sent)
})

test('the summary of a 1,000,000 basis at 1 % and 5 %', () => {
  expect(limitSummaryText('1000000', '1')).toBe('10000.00 tokens')
  expect(limitSummaryText('1000000', '5')).toBe('50000.00 tokens')
  expect(limitSummaryText('', '5')).toBe('0')
  expect(limitSummaryText('abc', '5')).toBe('0')
})

describe('prepareLaunchLimits', () => {
  test('the defaults on a 1,000,000 basis carry 1, 5 and 10^24 base units', () => {
    expect(prepareLaunchLimits('1', '5', '1000000')).toEqual({ call: { maxTxPercent: 1n, launchCapPercent: 5n, lpTokens: 10n ** 24n } })
    expect(prepareLaunchLimits('2.75', '10.9', '3.5')).toEqual({ call: { maxTxPercent: 2n, launchCapPercent: 10n, lpTokens: 35n * 10n ** 17n } })
  })

  test.each([
    [['0.5', '5', '1000'], 'Invalid maxTx percent'],
    [['101', '5', '1000'], 'Invalid maxTx percent'],
    [['x', '5', '1000'], 'Invalid maxTx percent'],
    [['1', '0', '1000'], 'Invalid launch cap percent'],
    [['1', '101', '1000'], 'Invalid launch cap percent'],
    [['1', '5', '0'], 'LP tokens must be > 0'],
    [['1', '5', 'lots'], 'Invalid token supply format'],
    [['1', '5', '-2'], 'Invalid token supply format'],
    [['1', '5', '1' + '0'.repeat(60)], 'Exceeds maximum limit'],
    [['1', '5', '0.000000000000000099'], 'Calculated maxTxAmount is zero'],
    [['50', '5', '0.000000000000000010'], 'Calculated launchVolumeCap is zero'],
  ])('%j → %s', ([maxTx, cap, supply], error) => {
    expect(prepareLaunchLimits(maxTx, cap, supply)).toEqual({ error })
  })
})
