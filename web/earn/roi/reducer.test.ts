import { describe, expect, test } from 'vitest'
import { CalculatorMode, EditingCurrency } from './constants'
import { initialRoiCalculatorState as initial, roiCalculatorReducer, type RoiCalculatorAction, type RoiCalculatorState } from './reducer'

const withData = (data: Partial<RoiCalculatorState['data']>, controls: Partial<RoiCalculatorState['controls']> = {}): RoiCalculatorState => ({
  controls: { ...initial.controls, ...controls },
  data: { ...initial.data, ...data },
})

describe('roiCalculatorReducer', () => {
  test('defaults', () => {
    expect(initial).toEqual({
      controls: { compounding: true, compoundingFrequency: 1, activeCompoundingIndex: 0, stakingDuration: 3, mode: 0, editingCurrency: 1 },
      data: { principalAsToken: '0.00', principalAsUSD: '', roiUSD: 0, roiTokens: 0, roiPercentage: 0 },
    })
  })

  const principalMode = withData({ roiUSD: 12.3456 }, { mode: CalculatorMode.PRINCIPAL_BASED_ON_ROI })
  test.each<[string, RoiCalculatorState, RoiCalculatorAction, RoiCalculatorState]>([
    ['duration', initial, { type: 'setStakingDuration', payload: 1 }, withData({}, { stakingDuration: 1 })],
    ['compounding off', initial, { type: 'toggleCompounding' }, withData({}, { compounding: false })],
    [
      'compounding by index',
      initial,
      { type: 'setCompoundingFrequency', payload: { index: 2 } },
      withData({}, { compoundingFrequency: 0.071428571, activeCompoundingIndex: 2 }),
    ],
    ['compounding by an index outside the table: unchanged', initial, { type: 'setCompoundingFrequency', payload: { index: 7 } }, initial],
    [
      'automatic compounding: frequency only',
      initial,
      { type: 'setCompoundingFrequency', payload: { autoCompoundFrequency: 288 } },
      withData({}, { compoundingFrequency: 288 }),
    ],
    [
      'a principal switches to ROI from principal',
      principalMode,
      { type: 'setPrincipal', payload: { principalAsUSD: '100.00', principalAsToken: '50' } },
      withData({ roiUSD: 12.3456, principalAsUSD: '100.00', principalAsToken: '50' }),
    ],
    [
      'the principal for a target keeps the mode',
      principalMode,
      { type: 'setPrincipalForTargetRoi', payload: { principalAsUSD: '9.00', principalAsToken: '3', roiPercentage: 137 } },
      withData({ roiUSD: 12.3456, principalAsUSD: '9.00', principalAsToken: '3', roiPercentage: 137 }, { mode: 1 }),
    ],
    [
      'to principal-from-ROI rounds the ROI to cents',
      withData({ roiUSD: 12.3456 }),
      { type: 'setCalculatorMode', payload: 1 },
      withData({ roiUSD: 12.35 }, { mode: 1 }),
    ],
    ['back to ROI-from-principal keeps it', principalMode, { type: 'setCalculatorMode', payload: 0 }, withData({ roiUSD: 12.3456 })],
    ['ROI', initial, { type: 'setRoi', payload: { roiUSD: 1, roiTokens: 2, roiPercentage: 3 } }, withData({ roiUSD: 1, roiTokens: 2, roiPercentage: 3 })],
    [
      'a target ROI switches to principal-from-ROI',
      initial,
      { type: 'setTargetRoi', payload: { roiUSD: 5, roiTokens: 2500 } },
      withData({ roiUSD: 5, roiTokens: 2500 }, { mode: 1 }),
    ],
    ['editing unit', initial, { type: 'toggleEditingCurrency' }, withData({}, { editingCurrency: EditingCurrency.TOKEN })],
    ['anything else', initial, { type: 'nonsense' } as unknown as RoiCalculatorAction, initial],
  ])('%s', (_, state, action, expected) => {
    expect(roiCalculatorReducer(state, action)).toEqual(expected)
  })
})
