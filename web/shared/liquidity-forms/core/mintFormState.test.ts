import { describe, expect, it } from 'vitest'
import { MintField, initialMintFormState, mintFormReducer, type MintFormAction } from './mintFormState'

describe('deposit form state', () => {
  it('follows a typing session and resets to the initial state', () => {
    const actions: MintFormAction[] = [
      { type: 'mintV3/typeInputMint', field: MintField.CURRENCY_B, typedValue: '12.5' },
      { type: 'mintV3/typeStartPriceInput', typedValue: '3' },
      { type: 'mintV3/typeLeftRangeInput', typedValue: '1.5' },
      { type: 'mintV3/typeRightRangeInput', typedValue: '4' },
    ]
    const typed = actions.reduce(mintFormReducer, { ...initialMintFormState })
    expect(typed).toEqual({
      independentField: MintField.CURRENCY_B,
      typedValue: '12.5',
      startPriceTypedValue: '3',
      leftRangeTypedValue: '1.5',
      rightRangeTypedValue: '4',
    })

    const full = mintFormReducer(typed, { type: 'mintV3/setFullRange' })
    expect([full.leftRangeTypedValue, full.rightRangeTypedValue, full.typedValue]).toEqual([true, true, '12.5'])
    expect(mintFormReducer(full, { type: 'mintV3/resetMintState' })).toEqual(initialMintFormState)
    // the initial state is never mutated by later actions
    expect(initialMintFormState.typedValue).toBe('')
  })
})
