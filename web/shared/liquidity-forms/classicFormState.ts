import { atom, useAtom } from 'jotai'
import { useCallback, useMemo } from 'react'
import { classicFormReducer, initialClassicFormState, type ClassicFormAction, type ClassicFormState } from './core/classicLiquidity'
import { MintField } from './core/mintFormState'

// One classic form state for the whole application: the two classic pages and the launch wizard share it.
const classicFormAtom = atom<ClassicFormState>({ ...initialClassicFormState })

export function useClassicFormState(): [ClassicFormState, (action: ClassicFormAction) => void] {
  const [state, setState] = useAtom(classicFormAtom)
  const dispatch = useCallback((action: ClassicFormAction) => setState((previous) => classicFormReducer(previous, action)), [setState])
  return [state, dispatch]
}

/** Typing handlers of the classic form; a first deposit keeps both typed texts. */
export function useClassicMintActionHandlers(noLiquidity: boolean | undefined) {
  const [, dispatch] = useClassicFormState()
  const onFieldAInput = useCallback(
    (typedValue: string) => dispatch({ type: 'mint/typeInputMint', field: MintField.CURRENCY_A, typedValue, noLiquidity: noLiquidity === true }),
    [dispatch, noLiquidity],
  )
  const onFieldBInput = useCallback(
    (typedValue: string) => dispatch({ type: 'mint/typeInputMint', field: MintField.CURRENCY_B, typedValue, noLiquidity: noLiquidity === true }),
    [dispatch, noLiquidity],
  )
  const onReset = useCallback(() => dispatch({ type: 'mint/resetMintState' }), [dispatch])
  return useMemo(() => ({ onFieldAInput, onFieldBInput, onReset }), [onFieldAInput, onFieldBInput, onReset])
}
