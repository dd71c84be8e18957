import { useRouter } from 'next/router'
import { useCallback, useMemo } from 'react'
import { Native, type Currency } from '../../exchange'
import { ChainId } from '../../frame/chains/chainId'
import { TOKENS, WNATIVE } from '../../frame/chains/tokens'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useAddressQuery } from '../../frame/hooks/useAddressQuery'
import { useCurrency } from '../../frame/tokens/hooks'
import { currencyId, currencyIdsFromQuery, currencyValuesAfterSelect } from '../../shared/liquidity'
import { currencyQueryUrl } from '../../shared/liquidity-forms/urlQuery'

/** The raw `currency` values of the address, however many (the add page's third is the fee tier). */
export function useCurrencyQueryValues(): string[] | undefined {
  const { query, isReady } = useAddressQuery()
  return useMemo(() => {
    if (!isReady) return undefined
    const raw = query.currency
    return (Array.isArray(raw) ? raw : raw ? [raw] : []).filter((v): v is string => typeof v === 'string')
  }, [isReady, query.currency])
}

/**
 * The page's two currencies from the `currency` query (defaults when absent) and the
 * handlers that rewrite it on a choice; `selectionDefaultB` is the id the handlers assume
 * for side B while the address names no currency.
 */
export function useCurrencyRoute({ selectionDefaultB, extraValues = [] }: { selectionDefaultB: 'gtoken' | 'page'; extraValues?: string[] }) {
  const router = useRouter()
  const { chainId } = useActiveChainId()
  const values = useCurrencyQueryValues()
  const nativeSymbol = Native.onChain(chainId).symbol ?? 'PLS'
  const tokens = TOKENS[chainId as ChainId] ?? {}
  const defaultTokenB = (tokens.dtoken ?? tokens.usdc)?.address
  const [idA, idB] = values ? currencyIdsFromQuery(values, { nativeSymbol, defaultTokenB }) : [undefined, undefined]
  const currencyA = useCurrency(idA) ?? undefined
  const rawB = useCurrency(idB) ?? undefined
  // both sides wrapping to one token leave side B unselected
  const currencyB = currencyA && rawB && currencyA.wrapped.equals(rawB.wrapped) ? undefined : rawB

  const select = useCallback(
    (side: 'A' | 'B', currency: Currency) => {
      const empty = !values || values.length === 0
      const fallbackB = selectionDefaultB === 'gtoken' ? tokens.gtoken?.address : idB
      const currentA = empty ? nativeSymbol : (idA ?? nativeSymbol)
      const currentB = empty ? (fallbackB ?? '') : (idB ?? '')
      const next = currencyValuesAfterSelect({
        side,
        selectedId: currencyId(currency),
        otherId: side === 'A' ? currentB : currentA,
        nativeSymbol,
        wrappedNativeAddress: WNATIVE[chainId as ChainId]?.address,
      }).filter((id) => id !== '')
      void router.replace(currencyQueryUrl(router.pathname, [...next, ...extraValues]), undefined, { shallow: true })
    },
    [values, selectionDefaultB, tokens.gtoken?.address, idA, idB, nativeSymbol, chainId, router, extraValues],
  )
  const onCurrencySelectA = useCallback((c: Currency) => select('A', c), [select])
  const onCurrencySelectB = useCallback((c: Currency) => select('B', c), [select])
  return { idA, idB, currencyA, currencyB, onCurrencySelectA, onCurrencySelectB, ready: values !== undefined }
}
