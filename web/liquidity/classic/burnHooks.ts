import { useCallback, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import type { Currency, Pair } from '../../exchange'
import { injectReducer } from '../../frame/state/store'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { burnSlice, deriveBurnAmounts, initialBurnState, typeInputBurn, type BurnField, type BurnParsedAmounts, type BurnState } from './burnState'
import { useClassicHolding } from './classicHooks'

injectReducer('burn', burnSlice.reducer)

type State = { burn?: BurnState }
const selectBurn = (state: State) => state.burn ?? initialBurnState

export function useBurnState(): BurnState {
  return useSelector(selectBurn)
}

export function useBurnActionHandlers(): { onUserInput: (field: BurnField, typedValue: string) => void } {
  const dispatch = useDispatch()
  const onUserInput = useCallback((field: BurnField, typedValue: string) => dispatch(typeInputBurn({ field, typedValue })), [dispatch])
  return { onUserInput }
}

/**
 * The pair of A and B of the kind, and what the burn input asks of the
 * account's LP balance in it. Both classic pages take out both members, so
 * the amounts do not depend on the receive flags.
 */
export function useDerivedBurnInfo(
  currencyA: Currency | null | undefined,
  currencyB: Currency | null | undefined,
  _receiveA = true,
  _receiveB = true,
  kind: ClassicKind = 'v2',
): { pair?: Pair; parsedAmounts: BurnParsedAmounts; error?: string } {
  const { account } = useActiveWalletState()
  const state = useBurnState()
  const [, holding] = useClassicHolding(kind, currencyA, currencyB, account)
  return useMemo(() => {
    const { parsedAmounts, error } = deriveBurnAmounts({
      state,
      account,
      currencyA: currencyA ?? undefined,
      currencyB: currencyB ?? undefined,
      pair: holding?.pair,
      balance: holding?.balance,
      totalSupply: holding?.totalSupply,
    })
    return { pair: holding?.pair, parsedAmounts, error }
  }, [state, account, currencyA, currencyB, holding])
}
