import { createReducer } from '@reduxjs/toolkit'
import { Field, replaceBridgeState, replaceSwapState, selectCurrency, setRecipient, switchCurrencies, typeInput } from './actions'

export interface SwapState {
  readonly independentField: Field
  readonly typedValue: string
  readonly [Field.INPUT]: { readonly currencyId: string | undefined }
  readonly [Field.OUTPUT]: { readonly currencyId: string | undefined }
  /** null: pay the account; text (even empty): the form's send-to field is open. */
  readonly recipient: string | null
}

export const initialSwapState: SwapState = {
  independentField: Field.INPUT,
  typedValue: '',
  [Field.INPUT]: { currencyId: '' },
  [Field.OUTPUT]: { currencyId: '' },
  recipient: null,
}

const other = (field: Field) => (field === Field.INPUT ? Field.OUTPUT : Field.INPUT)

export const swapReducer = createReducer<SwapState>(initialSwapState, (builder) =>
  builder
    .addCase(replaceSwapState, (_state, { payload }) => ({
      [Field.INPUT]: { currencyId: payload.inputCurrencyId },
      [Field.OUTPUT]: { currencyId: payload.outputCurrencyId },
      independentField: payload.field,
      typedValue: payload.typedValue,
      recipient: payload.recipient,
    }))
    .addCase(selectCurrency, (state, { payload: { field, currencyId } }) => {
      const otherField = other(field)
      if (currencyId === state[otherField].currencyId) {
        // choosing the other side's currency swaps the sides, and the typed amount follows its currency
        return {
          ...state,
          independentField: other(state.independentField),
          [field]: { currencyId },
          [otherField]: { currencyId: state[field].currencyId },
        }
      }
      return { ...state, [field]: { currencyId } }
    })
    .addCase(switchCurrencies, (state) => ({
      ...state,
      independentField: other(state.independentField),
      [Field.INPUT]: { currencyId: state[Field.OUTPUT].currencyId },
      [Field.OUTPUT]: { currencyId: state[Field.INPUT].currencyId },
    }))
    .addCase(typeInput, (state, { payload: { field, typedValue } }) => ({ ...state, independentField: field, typedValue }))
    .addCase(setRecipient, (state, { payload: { recipient } }) => ({ ...state, recipient }))
    .addCase(replaceBridgeState, (state, { payload }) => ({
      ...state,
      [Field.INPUT]: { currencyId: payload.inputCurrencyId },
      independentField: payload.field,
      typedValue: payload.typedValue,
    })),
)
