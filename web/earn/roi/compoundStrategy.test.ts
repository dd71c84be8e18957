import { describe, expect, test } from 'vitest'
import { computeRoi } from './compoundStrategy'
import { principalFromTokens, principalFromUsd, targetRoiFromUsd, isMyBalanceDisabled, myBalancePrincipal } from './principal'
import { initialRoiCalculatorState as initial, roiCalculatorReducer, type RoiCalculatorState } from './reducer'

const state = (data: Partial<RoiCalculatorState['data']>, controls: Partial<RoiCalculatorState['controls']> = {}): RoiCalculatorState => ({
  controls: { ...initial.controls, ...controls },
  data: { ...initial.data, ...data },
})
// A reward token at $0.5, an LP token at $2, 36.5 % a year.
const inputs = { apr: 36.5, earningTokenPrice: 0.5, stakingTokenPrice: 2 }

describe('computeRoi from a principal', () => {
  test.each([
    ['no principal entered', state({}), { roiUSD: 0, roiTokens: 0, roiPercentage: 0 }],
    ['non-numeric principal', state({ principalAsUSD: 'abc' }), { roiUSD: 0, roiTokens: 0, roiPercentage: 0 }],
    ['a year, compounding off', state({ principalAsUSD: '100' }, { compounding: false }), { roiUSD: 36.5, roiTokens: 73, roiPercentage: 36.5 }],
    [
      'one day, compounding off',
      state({ principalAsUSD: '100' }, { compounding: false, stakingDuration: 0 }),
      { roiUSD: 0.1, roiTokens: 0.2, roiPercentage: 0.1 },
    ],
    ['a year, daily', state({ principalAsUSD: '100' }), { roiUSD: 44.025, roiTokens: 88.05, roiPercentage: 44.025 }],
  ])('%s', (_, s, payload) => {
    const action = computeRoi(s, inputs)
    expect(action.type).toBe('setRoi')
    const got = (action as { payload: typeof payload }).payload
    expect(got.roiTokens).toBe(payload.roiTokens)
    expect(got.roiUSD).toBeCloseTo(payload.roiUSD, 10)
    expect(got.roiPercentage).toBeCloseTo(payload.roiPercentage, 10)
  })

  test.each([
    ['reward price 0', { ...inputs, earningTokenPrice: 0 }],
    ['APR not a number', { ...inputs, apr: NaN }],
  ])('%s gives zeros, never NaN or infinity', (_, bad) => {
    expect(computeRoi(state({ principalAsUSD: '100' }), bad)).toEqual({ type: 'setRoi', payload: { roiUSD: 0, roiTokens: 0, roiPercentage: 0 } })
  })
})

describe('computeRoi from a target ROI', () => {
  test('fills the principal that earns the target, and the token amount at the staking price', () => {
    const target = roiCalculatorReducer(initial, { type: 'setTargetRoi', payload: targetRoiFromUsd('36.5', inputs.earningTokenPrice) })
    const off = roiCalculatorReducer(target, { type: 'toggleCompounding' })
    expect(computeRoi(off, inputs)).toEqual({
      type: 'setPrincipalForTargetRoi',
      payload: { principalAsUSD: '100.00', principalAsToken: '50.0000000000', roiPercentage: 36.5 },
    })
  })

  test.each([
    ['APR 0', { ...inputs, apr: 0 }],
    ['staking price 0', { ...inputs, stakingTokenPrice: 0 }],
  ])('%s gives a zero principal, never infinity', (_, bad) => {
    const action = computeRoi(state({ roiUSD: 10 }, { mode: 1 }), bad)
    const { principalAsToken } = (action as { payload: { principalAsToken: string } }).payload
    expect(principalAsToken).toBe('0.00')
  })
})

describe('setting the principal and the target', () => {
  test.each([
    ['tokens at the staking price, to cents', principalFromTokens('1.234', 2), { principalAsToken: '1.234', principalAsUSD: '2.47' }],
    ['a comma reads as a point', principalFromTokens('1,5', 2), { principalAsToken: '1,5', principalAsUSD: '3.00' }],
    ['zero tokens', principalFromTokens('0', 2), { principalAsToken: '0', principalAsUSD: '0.00' }],
    ['non-numeric tokens', principalFromTokens('x', 2), { principalAsToken: 'x', principalAsUSD: '0.00' }],
    ['USD to ten token decimals', principalFromUsd('100', 3), { principalAsUSD: '100', principalAsToken: '33.3333333333' }],
    ['USD without a staking price', principalFromUsd('100', 0), { principalAsUSD: '100', principalAsToken: '0.00' }],
    ['My Balance: whole tokens at the staking price', myBalancePrincipal(2.5, 2), { principalAsUSD: '5', principalAsToken: '2.5000000000' }],
  ])('%s', (_, got, expected) => {
    expect(got).toEqual(expected)
  })

  test.each([
    ['5', 0.5, { roiUSD: 5, roiTokens: 10 }],
    ['5', 0, { roiUSD: 5, roiTokens: 0 }],
    ['', 0.5, { roiUSD: 0, roiTokens: 0 }],
    ['abc', 0.5, { roiUSD: 0, roiTokens: 0 }],
  ])('target %j at reward price %s', (text, price, expected) => {
    expect(targetRoiFromUsd(text, price)).toEqual(expected)
  })

  test.each([
    [{ stakingTokenPrice: 2, balanceTokens: 1, hasAccount: true }, false],
    [{ stakingTokenPrice: 2, balanceTokens: 1, hasAccount: false }, true],
    [{ stakingTokenPrice: 2, balanceTokens: 0, hasAccount: true }, true],
    [{ stakingTokenPrice: NaN, balanceTokens: 1, hasAccount: true }, true],
    [{ stakingTokenPrice: 2, balanceTokens: Infinity, hasAccount: true }, true],
  ])('My Balance disabled for %j: %s', (options, disabled) => {
    expect(isMyBalanceDisabled(options)).toBe(disabled)
  })
})
