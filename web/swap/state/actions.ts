import { createAction } from '@reduxjs/toolkit'
import { Field } from '../../exchange'

export { Field }

export const selectCurrency = createAction<{ field: Field; currencyId: string }>('swap/selectCurrency')
export const switchCurrencies = createAction<void>('swap/switchCurrencies')
export const typeInput = createAction<{ field: Field; typedValue: string }>('swap/typeInput')
export const replaceSwapState = createAction<{
  field: Field
  typedValue: string
  inputCurrencyId?: string
  outputCurrencyId?: string
  recipient: string | null
}>('swap/replaceSwapState')
export const setRecipient = createAction<{ recipient: string | null }>('swap/setRecipient')
/** Defined for the bridge form; the swap view never dispatches it. */
export const replaceBridgeState = createAction<{ field: Field; typedValue: string; inputCurrencyId?: string }>('swap/replaceBridgeState')
