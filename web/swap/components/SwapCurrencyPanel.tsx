import { useCallback } from 'react'
import type { Currency, CurrencyAmount } from '../../exchange'
import { CurrencySearchModal } from '../../frame/search/CurrencySearchModal'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { TokenLogo } from './TokenLogo'

/** Decimal text only: a comma becomes a point, anything else that is not a number is refused. */
const DECIMAL_INPUT = /^\d*(?:\.\d*)?$/

/** One side of the form: amount, currency choice and the balance that sets the maximum. */
export function SwapCurrencyPanel(props: {
  id: string
  label: string
  value: string
  onUserInput: (value: string) => void
  currency: Currency | undefined
  otherCurrency: Currency | undefined
  onCurrencySelect: (currency: Currency) => void
  balance: CurrencyAmount<Currency> | undefined
  onMax?: () => void
  /** The raw units behind the shown amount, for checks against the chain. */
  rawAmount?: bigint
}) {
  const { onUserInput } = props
  const [openSearch] = Modal_useModal(
    <CurrencySearchModal selectedCurrency={props.currency} otherSelectedCurrency={props.otherCurrency} onCurrencySelect={props.onCurrencySelect} />,
    true,
    true,
    `currency-search-${props.id}`,
  )
  const onChange = useCallback(
    (text: string) => {
      const next = text.replace(/,/g, '.')
      if (DECIMAL_INPUT.test(next)) onUserInput(next)
    },
    [onUserInput],
  )
  return (
    <div id={props.id} data-raw-amount={props.rawAmount?.toString()} style={{ borderRadius: 16, padding: 12, background: 'rgba(255,255,255,0.06)' }}>
      <div style={{ display: 'flex', justifyContent: 'space-between', fontSize: 14 }}>
        <span className="panel-label">{props.label}</span>
        {props.balance && (
          <button
            type="button"
            className="panel-balance"
            onClick={props.onMax}
            disabled={!props.onMax}
            style={{ background: 'none', border: 0, color: 'inherit', cursor: props.onMax ? 'pointer' : 'default' }}
          >
            {`Balance: ${props.balance.toSignificant(6)}`}
          </button>
        )}
      </div>
      <div style={{ display: 'flex', gap: 8, alignItems: 'center', marginTop: 8 }}>
        <input
          className="token-amount-input"
          inputMode="decimal"
          autoComplete="off"
          autoCorrect="off"
          placeholder="0.0"
          spellCheck={false}
          value={props.value}
          onChange={(e) => onChange(e.target.value)}
          style={{ flex: 1, minWidth: 0, fontSize: 20, background: 'transparent', border: 0, color: 'inherit' }}
        />
        <button type="button" className="open-currency-select-button" onClick={openSearch} style={{ display: 'flex', gap: 6, alignItems: 'center' }}>
          {props.currency && <TokenLogo currency={props.currency} />}
          <span className="currency-symbol">{props.currency?.symbol ?? 'Select a currency'}</span>
        </button>
      </div>
    </div>
  )
}
