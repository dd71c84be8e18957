import { CalculatorMode, COMPOUNDING_FREQUENCIES, EditingCurrency } from './constants'

export interface RoiCalculatorState {
  controls: {
    compounding: boolean
    /** Compounds per day. */
    compoundingFrequency: number
    activeCompoundingIndex: number
    stakingDuration: number
    mode: CalculatorMode
    editingCurrency: EditingCurrency
  }
  data: {
    principalAsToken: string
    principalAsUSD: string
    roiUSD: number
    roiTokens: number
    roiPercentage: number
  }
}

export const initialRoiCalculatorState: RoiCalculatorState = {
  controls: {
    compounding: true,
    compoundingFrequency: 1,
    activeCompoundingIndex: 0,
    stakingDuration: 3,
    mode: CalculatorMode.ROI_BASED_ON_PRINCIPAL,
    editingCurrency: EditingCurrency.USD,
  },
  data: { principalAsToken: '0.00', principalAsUSD: '', roiUSD: 0, roiTokens: 0, roiPercentage: 0 },
}

export type RoiCalculatorAction =
  | { type: 'setStakingDuration'; payload: number }
  | { type: 'toggleCompounding' }
  | { type: 'setCompoundingFrequency'; payload: { index: number } | { autoCompoundFrequency: number } }
  | { type: 'setPrincipal'; payload: { principalAsUSD: string; principalAsToken: string } }
  | { type: 'setPrincipalForTargetRoi'; payload: { principalAsUSD: string; principalAsToken: string; roiPercentage: number } }
  | { type: 'setCalculatorMode'; payload: CalculatorMode }
  | { type: 'setRoi'; payload: { roiUSD: number; roiTokens: number; roiPercentage: number } }
  | { type: 'setTargetRoi'; payload: { roiUSD: number; roiTokens: number } }
  | { type: 'toggleEditingCurrency' }

export function roiCalculatorReducer(state: RoiCalculatorState, action: RoiCalculatorAction): RoiCalculatorState {
  const { controls, data } = state
  switch (action.type) {
    case 'setStakingDuration':
      return { ...state, controls: { ...controls, stakingDuration: action.payload } }
    case 'toggleCompounding':
      return { ...state, controls: { ...controls, compounding: !controls.compounding } }
    case 'setCompoundingFrequency': {
      const { payload } = action
      if ('autoCompoundFrequency' in payload) return { ...state, controls: { ...controls, compoundingFrequency: payload.autoCompoundFrequency } }
      const frequency = COMPOUNDING_FREQUENCIES[payload.index]
      // An index outside the table would leave compounding undefined.
      if (frequency === undefined) return state
      return { ...state, controls: { ...controls, compoundingFrequency: frequency, activeCompoundingIndex: payload.index } }
    }
    case 'setPrincipal':
      return { controls: { ...controls, mode: CalculatorMode.ROI_BASED_ON_PRINCIPAL }, data: { ...data, ...action.payload } }
    case 'setPrincipalForTargetRoi':
      return { ...state, data: { ...data, ...action.payload } }
    case 'setCalculatorMode': {
      const roiUSD = action.payload === CalculatorMode.PRINCIPAL_BASED_ON_ROI ? parseFloat(data.roiUSD.toFixed(2)) : data.roiUSD
      return { controls: { ...controls, mode: action.payload }, data: { ...data, roiUSD } }
    }
    case 'setRoi':
      return { ...state, data: { ...data, ...action.payload } }
    case 'setTargetRoi':
      return { controls: { ...controls, mode: CalculatorMode.PRINCIPAL_BASED_ON_ROI }, data: { ...data, ...action.payload } }
    case 'toggleEditingCurrency':
      return {
        ...state,
        controls: { ...controls, editingCurrency: controls.editingCurrency === EditingCurrency.USD ? EditingCurrency.TOKEN : EditingCurrency.USD },
      }
    default:
      return state
  }
}
