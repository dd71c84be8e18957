/** Which amount the user typed; the other one follows from the range. */
export enum MintField {
  CURRENCY_A = 'CURRENCY_A',
  CURRENCY_B = 'CURRENCY_B',
}

/** A range bound is typed text, or true when it sits at the tier's limit tick. */
export type RangeValue = string | true

export interface MintFormState {
  independentField: MintField
  typedValue: string
  startPriceTypedValue: string
  leftRangeTypedValue: RangeValue
  rightRangeTypedValue: RangeValue
}

export type MintFormAction =
  | { type: 'mintV3/typeInputMint'; field: MintField; typedValue: string }
  | { type: 'mintV3/typeStartPriceInput'; typedValue: string }
  | { type: 'mintV3/typeLeftRangeInput'; typedValue: RangeValue }
  | { type: 'mintV3/typeRightRangeInput'; typedValue: RangeValue }
  | { type: 'mintV3/setFullRange' }
  | { type: 'mintV3/resetMintState' }

export const initialMintFormState: Readonly<MintFormState> = Object.freeze({
  independentField: MintField.CURRENCY_A,
  typedValue: '',
  startPriceTypedValue: '',
  leftRangeTypedValue: '',
  rightRangeTypedValue: '',
})

export function mintFormReducer(state: MintFormState, action: MintFormAction): MintFormState {
  switch (action.type) {
    case 'mintV3/typeInputMint':
      return { ...state, independentField: action.field, typedValue: action.typedValue }
    case 'mintV3/typeStartPriceInput':
      return { ...state, startPriceTypedValue: action.typedValue }
    case 'mintV3/typeLeftRangeInput':
      return { ...state, leftRangeTypedValue: action.typedValue }
    case 'mintV3/typeRightRangeInput':
      return { ...state, rightRangeTypedValue: action.typedValue }
    case 'mintV3/setFullRange':
      return { ...state, leftRangeTypedValue: true, rightRangeTypedValue: true }
    case 'mintV3/resetMintState':
      return { ...initialMintFormState }
    default:
      return state
  }
}
