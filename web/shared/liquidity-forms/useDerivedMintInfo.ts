import { useMemo } from 'react'
import type { Currency } from '../../exchange'
import { useCurrencyBalances } from '../../frame/balances/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { deriveClassicMintInfo, type ClassicKind } from './core/classicLiquidity'
import { useClassicFormState } from './classicFormState'
import { usePairLookup, useTotalSupply } from './chainReads'

/** The classic form's derived state: pair, dependent amount, first-deposit price, LP minted and share. */
export function useDerivedMintInfo(currencyA: Currency | undefined, currencyB: Currency | undefined, kind: ClassicKind = 'v2') {
  const { account } = useActiveWalletState()
  const [form] = useClassicFormState()
  const [pairState, pair] = usePairLookup(currencyA, currencyB, kind)
  const totalSupply = useTotalSupply(pair?.liquidityToken)
  const currencies = useMemo(() => [currencyA, currencyB], [currencyA, currencyB])
  const [balanceA, balanceB] = useCurrencyBalances(account, currencies)
  const info = useMemo(
    () => deriveClassicMintInfo({ currencyA, currencyB, pairState, pair, totalSupply, kind, form, account, balanceA, balanceB }),
    [currencyA, currencyB, pairState, pair, totalSupply, kind, form, account, balanceA, balanceB],
  )
  return { ...info, pair, pairState, totalSupply, form, currencyBalances: { A: balanceA, B: balanceB } }
}
