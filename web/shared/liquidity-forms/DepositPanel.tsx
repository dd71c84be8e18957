import type { Currency } from '../../exchange'
import { CurrencyInputPanel } from '../currencyInput'
import { LockedDeposit } from './LockedDeposit'

/**
 * One deposit side of a liquidity form: the shared amount panel with the balance line
 * entering the most that may be spent, the dollar value, and the single-asset text in
 * place of a side the range leaves unused. Without `onCurrencySelect` the currency is fixed.
 */
export function DepositPanel({
  id,
  value,
  onUserInput,
  currency,
  otherCurrency,
  onCurrencySelect,
  locked = false,
  showUSD = true,
}: {
  id: string
  value: string
  onUserInput: (text: string) => void
  currency?: Currency
  otherCurrency?: Currency
  onCurrencySelect?: (currency: Currency) => void
  locked?: boolean
  showUSD?: boolean
}) {
  return (
    <LockedDeposit id={id} locked={locked}>
      <CurrencyInputPanel
        id={id}
        value={value}
        onUserInput={onUserInput}
        onMax={(max) => {
          if (max) onUserInput(max.toExact())
        }}
        currency={currency}
        otherCurrency={otherCurrency}
        onCurrencySelect={onCurrencySelect}
        disableCurrencySelect={!onCurrencySelect}
        showCommonBases
        showUSD={showUSD}
      />
    </LockedDeposit>
  )
}
