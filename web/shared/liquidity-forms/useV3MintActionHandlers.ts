import { useCallback, useMemo } from 'react'
import { MintField } from './core/mintFormState'
import { useLiquidityForm } from './LiquidityFormProvider'
import { replaceQueryValues } from './urlQuery'

/** The form's typing handlers; range texts are mirrored into the page's query unless told not to. */
export function useV3MintActionHandlers(noLiquidity: boolean | undefined, writeToUrl = true) {
  const { dispatch } = useLiquidityForm()
  const mirror = useCallback(
    (values: { minPrice?: string; maxPrice?: string }) => {
      if (writeToUrl) replaceQueryValues(values)
    },
    [writeToUrl],
  )
  const onFieldAInput = useCallback((typedValue: string) => dispatch({ type: 'mintV3/typeInputMint', field: MintField.CURRENCY_A, typedValue }), [dispatch])
  const onFieldBInput = useCallback((typedValue: string) => dispatch({ type: 'mintV3/typeInputMint', field: MintField.CURRENCY_B, typedValue }), [dispatch])
  const onLeftRangeInput = useCallback(
    (typedValue: string) => {
      dispatch({ type: 'mintV3/typeLeftRangeInput', typedValue })
      mirror({ minPrice: typedValue })
    },
    [dispatch, mirror],
  )
  const onRightRangeInput = useCallback(
    (typedValue: string) => {
      dispatch({ type: 'mintV3/typeRightRangeInput', typedValue })
      mirror({ maxPrice: typedValue })
    },
    [dispatch, mirror],
  )
  const onBothRangeInput = useCallback(
    ({ leftTypedValue, rightTypedValue }: { leftTypedValue: string; rightTypedValue: string }) => {
      dispatch({ type: 'mintV3/typeLeftRangeInput', typedValue: leftTypedValue })
      dispatch({ type: 'mintV3/typeRightRangeInput', typedValue: rightTypedValue })
      mirror({ minPrice: leftTypedValue, maxPrice: rightTypedValue })
    },
    [dispatch, mirror],
  )
  const onStartPriceInput = useCallback((typedValue: string) => dispatch({ type: 'mintV3/typeStartPriceInput', typedValue }), [dispatch])
  const onSetFullRange = useCallback(() => dispatch({ type: 'mintV3/setFullRange' }), [dispatch])
  return useMemo(
    () => ({ noLiquidity, onFieldAInput, onFieldBInput, onLeftRangeInput, onRightRangeInput, onBothRangeInput, onStartPriceInput, onSetFullRange }),
    [noLiquidity, onFieldAInput, onFieldBInput, onLeftRangeInput, onRightRangeInput, onBothRangeInput, onStartPriceInput, onSetFullRange],
  )
}
