import { describe, expect, test } from 'vitest'
import {
  annualRoiText,
  isRoiUsdFaded,
  multiplierHelp,
  myBalanceHelp,
  roiFooterNotes,
  roiFooterRows,
  roiPercentageText,
  roiTokensText,
  roiUsdText,
  stakedLabel,
} from './texts'

describe('result card', () => {
  test.each([
    [0, '$0.00'],
    [1234.5, '$1,234.50'],
    [1_000_000, '$1,000,000.00'],
    [1_000_000.5, '$1,000,001'],
    [NaN, '$0.00'],
  ])('%s → %s', (roiUSD, text) => {
    expect(roiUsdText(roiUSD)).toBe(text)
  })

  test('tokens, percentage, label and fading', () => {
    expect([roiTokensText(0, 'ZOQ'), roiTokensText(36.5, 'ZOQ'), roiTokensText(NaN, 'ZOQ')]).toEqual(['~ 0 ZOQ', '~ 36.5 ZOQ', '~ 0 ZOQ'])
    expect([roiPercentageText(0), roiPercentageText(44.025), roiPercentageText(1234.5)]).toEqual(['(0.00%)', '(44.03%)', '(1,234.50%)'])
    expect(stakedLabel('PLS-DEX LP')).toBe('PLS-DEX LP STAKED')
    expect([isRoiUsdFaded(1e12), isRoiUsdFaded(1e12 + 1)]).toEqual([false, true])
  })
})

describe('details', () => {
  test('a farm: APR incl. LP rewards, daily APY and multiplier, with the farm notes', () => {
    expect(roiFooterRows({ isFarm: true, apr: 36.5, displayApr: '36.5', multiplier: '40X' })).toEqual([
      ['APR (incl. LP rewards)', '36.5%'],
      ['APY (1x daily compound)', '44.03%'],
      ['Farm Multiplier', '40X'],
    ])
    expect(roiFooterNotes({ isFarm: true })).toEqual([
      'Calculated based on current rates.',
      'LP rewards: 0.17% trading fees, distributed proportionally among LP token holders.',
      'To provide stable estimates, APR figures are calculated once per day on the farm page.',
      'All figures are estimates provided for your convenience only, and by no means represent guaranteed returns.',
    ])
    expect(roiFooterNotes({ isFarm: true, stableLpFee: 0.0004 })[1]).toBe('LP rewards: 0.04% trading fees, distributed proportionally among LP token holders.')
  })

  test.each([
    ['APY given', { isFarm: false, apr: 10, apy: 10.52 }, [['APY', '10.52%']]],
    ['locked: APR', { isFarm: false, apr: 10, apy: 10.52, isLocked: true }, [['APR', '10.00%']]],
    [
      'no APY: APR and the compounded APY',
      { isFarm: false, apr: 10, autoCompoundFrequency: 288 },
      [
        ['APR', '10.00%'],
        ['APY (288x daily compound)', '10.52%'],
      ],
    ],
  ])('a pool, %s', (_, options, rows) => {
    expect(roiFooterRows(options)).toEqual(rows)
  })

  test('pool notes and tooltips', () => {
    expect(roiFooterNotes({ isFarm: false, performanceFee: 2 })).toEqual([
      'Calculated based on current rates.',
      'All figures are estimates provided for your convenience only, and by no means represent guaranteed returns.',
      'All estimated rates take into account this pool’s 2% performance fee',
    ])
    expect(myBalanceHelp(true, 'x')).toBe('“My Balance” here includes both LP Tokens in your wallet, and LP Tokens already staked in this farm.')
    expect(myBalanceHelp(false, 'ZOQ')).toBe('“My Balance” here includes both ZOQ in your wallet, and ZOQ already staked in this pool.')
    expect(multiplierHelp(false)).toBe(
      'The Multiplier represents the proportion of ZOQ rewards each farm receives, as a proportion of the ZOQ produced each block.',
    )
    expect(multiplierHelp(true)).toBe(
      'The Multiplier represents the proportion of ZOQ rewards each farm receives, as a proportion of the ZOQ produced each second. For example, if a 1x farm received 1 ZOQ per second, a 40x farm would receive 40 ZOQ per second. This amount is already included in all APR calculations for the farm.',
    )
  })
})

describe('annualRoiText: the stake dialog’s year of daily-compounded earnings', () => {
  // 50 LP at $2 = $100 at 36.5 %: 44.025 ZOQ at $1
  test.each([
    ['50', 2, 36.5, 1, '$44.03'],
    ['50,0', 2, 36.5, 1, '$44.03'],
    ['50000', 2, 36.5, 1, '$44,025'],
    ['0', 2, 36.5, 1, '$0.00'],
    ['', 2, 36.5, 1, '$0.00'],
    ['abc', 2, 36.5, 1, '$0.00'],
    ['50', 0, 36.5, 1, '$0.00'],
    ['50', 2, 36.5, 0, '$0.00'],
    ['50', 2, NaN, 1, '$0.00'],
  ])('%j LP at $%s, APR %s, reward $%s → %s', (amountText, lpTokenPrice, apr, rewardPrice, text) => {
    expect(annualRoiText({ amountText, lpTokenPrice, apr, rewardPrice })).toBe(text)
  })
})
