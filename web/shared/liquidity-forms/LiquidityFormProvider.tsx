import { createContext, useContext, useMemo, useReducer, type Dispatch, type ReactNode } from 'react'
import { initialMintFormState, mintFormReducer, type MintFormAction, type MintFormState } from './core/mintFormState'

interface LiquidityFormContextValue {
  state: MintFormState
  dispatch: Dispatch<MintFormAction>
  onAddLiquidityCallback: (hash: `0x${string}`) => void
}

const noop = () => undefined

const LiquidityFormContext = createContext<LiquidityFormContextValue | null>(null)

/**
 * One concentrated-liquidity form state per provider: the add and increase pages each
 * create one per visit; an embedding page may pass what to do with a sent transaction.
 */
export function LiquidityFormProvider({
  children,
  onAddLiquidityCallback = noop,
}: {
  children: ReactNode
  onAddLiquidityCallback?: (hash: `0x${string}`) => void
}) {
  const [state, dispatch] = useReducer(mintFormReducer, initialMintFormState)
  const value = useMemo(() => ({ state, dispatch, onAddLiquidityCallback }), [state, onAddLiquidityCallback])
  return <LiquidityFormContext.Provider value={value}>{children}</LiquidityFormContext.Provider>
}

export function useLiquidityForm(): LiquidityFormContextValue {
  const value = useContext(LiquidityFormContext)
  if (!value) throw new Error('The concentrated-liquidity form needs a LiquidityFormProvider')
  return value
}
