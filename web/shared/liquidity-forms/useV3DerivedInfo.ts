import { useMemo } from 'react'
import type { Currency, FeeAmount, Position } from '../../exchange'
import { useCurrencyBalances } from '../../frame/balances/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { deriveMintInfo } from './core/deriveMintInfo'
import type { MintFormState } from './core/mintFormState'
import { usePoolLookups } from './chainReads'

/** The concentrated-liquidity form's derived state for the page's pool, balances and typed values. */
export function useV3DerivedInfo(
  currencyA: Currency | undefined,
  currencyB: Currency | undefined,
  fee: FeeAmount | undefined,
  baseCurrency: Currency | undefined,
  existingPosition: Position | undefined,
  form: MintFormState,
) {
  const { account } = useActiveWalletState()
  const [[poolState, pool]] = usePoolLookups([[currencyA, currencyB, fee]])
  const currencies = useMemo(() => [currencyA, currencyB], [currencyA, currencyB])
  const [balanceA, balanceB] = useCurrencyBalances(account, currencies)
  const info = useMemo(
    () => deriveMintInfo({ currencyA, currencyB, baseCurrency, fee, poolState, pool, existingPosition, form, account, balanceA, balanceB }),
    [currencyA, currencyB, baseCurrency, fee, poolState, pool, existingPosition, form, account, balanceA, balanceB],
  )
  return { ...info, poolState, currencyBalances: { A: balanceA, B: balanceB } }
}
