import { useRouter } from 'next/router'
import { useCallback, useEffect, useMemo, useState } from 'react'
import { type Currency } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { ChainId } from '../../frame/chains/chainId'
import { TOKENS } from '../../frame/chains/tokens'
import { Native } from '../../exchange'
import { currencyId } from '../../shared/liquidity'
import {
  Field,
  addressBarAfterSelect,
  addressBarAfterSwitch,
  ownQueryWrites,
  queryWithCurrencies,
  replaceSwapState,
  selectCurrency,
  setRecipient,
  swapStateFromQuery,
  switchCurrencies,
  typeInput,
} from '../state'
import { swapStore, useSwapDispatch } from './swapStore'

/** The chain's default output: the exchange's own token where the deployment names it. */
function defaultOutputCurrencyId(chainId: number): string | undefined {
  return TOKENS[chainId as ChainId]?.dtoken?.address
}

type OwnQueryWrites = ReturnType<typeof ownQueryWrites>

/** Address-bar writes replace the current history entry; the page stays where it is. */
function useWriteQuery(ownWrites: OwnQueryWrites) {
  const router = useRouter()
  return useCallback(
    (changes: { inputCurrency?: string; outputCurrency?: string }) => {
      const query = queryWithCurrencies(router.query, changes)
      ownWrites.wrote(query)
      void router.replace({ pathname: router.pathname, query }, undefined, { shallow: true, scroll: false })
    },
    [router, ownWrites],
  )
}

/**
 * Reads the address bar into the swap state at start and whenever the query
 * changes, except for the form's own writes; returns what tells them apart,
 * for `useSwapActionHandlers`.
 */
export function useSwapStateFromAddressBar(): OwnQueryWrites {
  const router = useRouter()
  const dispatch = useSwapDispatch()
  const { chainId } = useActiveChainId()
  const [ownWrites] = useState(ownQueryWrites)
  const nativeSymbol = useMemo(() => Native.onChain(chainId).symbol ?? '', [chainId])
  const queryKey = router.isReady ? JSON.stringify(router.query) : undefined
  useEffect(() => {
    if (queryKey === undefined) return
    // the state already holds what the form wrote, and perhaps an amount typed since
    if (ownWrites.isOwn(router.query)) return
    const parsed = swapStateFromQuery(router.query, { nativeSymbol, defaultOutputCurrencyId: defaultOutputCurrencyId(chainId) })
    dispatch(replaceSwapState(parsed))
    // the query's text stands for the query itself
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [queryKey, nativeSymbol, chainId, dispatch, ownWrites])
  return ownWrites
}

export function useSwapActionHandlers(ownWrites: OwnQueryWrites) {
  const dispatch = useSwapDispatch()
  const writeQuery = useWriteQuery(ownWrites)

  const onSwitchTokens = useCallback(() => {
    const state = swapStore.getState()
    dispatch(switchCurrencies())
    writeQuery(addressBarAfterSwitch({ [Field.INPUT]: state[Field.INPUT].currencyId, [Field.OUTPUT]: state[Field.OUTPUT].currencyId }))
  }, [dispatch, writeQuery])

  const onCurrencySelection = useCallback(
    (field: Field, currency: Currency) => {
      const state = swapStore.getState()
      const id = currencyId(currency)
      dispatch(selectCurrency({ field, currencyId: id }))
      writeQuery(addressBarAfterSelect(field, id, { [Field.INPUT]: state[Field.INPUT].currencyId, [Field.OUTPUT]: state[Field.OUTPUT].currencyId }))
    },
    [dispatch, writeQuery],
  )

  const onUserInput = useCallback((field: Field, typedValue: string) => dispatch(typeInput({ field, typedValue })), [dispatch])
  const onChangeRecipient = useCallback((recipient: string | null) => dispatch(setRecipient({ recipient })), [dispatch])

  return { onSwitchTokens, onCurrencySelection, onUserInput, onChangeRecipient }
}
