import styled from 'styled-components'
import type { Currency, CurrencyAmount } from '../../exchange'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { maxAmountSpend } from '../liquidity'

const Box = styled.div<{ $disabled?: boolean }>`
  display: flex;
  flex-direction: column;
  gap: 6px;
  padding: 12px 16px;
  border-radius: 16px;
  background: rgba(0, 0, 0, 0.2);
  opacity: ${({ $disabled }) => ($disabled ? 0.5 : 1)};
  pointer-events: ${({ $disabled }) => ($disabled ? 'none' : 'auto')};
`
const Row = styled.div`
  display: flex;
  justify-content: space-between;
  align-items: center;
  gap: 8px;
`
const Field = styled.input`
  flex: 1;
  min-width: 0;
  font-size: 20px;
  background: transparent;
  border: 0;
  color: inherit;
`

/** Decimal text only: digits with at most one point (a comma is read as the point). */
export function cleanAmountText(text: string): string | undefined {
  const value = text.replace(/,/g, '.')
  return /^\d*\.?\d*$/.test(value) ? value : undefined
}

/**
 * An amount field of a liquidity form: its currency (chosen by a button when one is given),
 * the balance, and a click on the balance that fills in the most that may be spent.
 */
export function AmountInput({
  id,
  value,
  onUserInput,
  currency,
  balance,
  onCurrencyClick,
  disabled,
  locked,
}: {
  id: string
  value: string
  onUserInput: (text: string) => void
  currency?: Currency
  balance?: CurrencyAmount<Currency>
  onCurrencyClick?: () => void
  disabled?: boolean
  locked?: boolean
}) {
  if (locked) {
    return (
      <Box id={id}>
        <span>The market price is outside your specified price range. Single-asset deposit only.</span>
      </Box>
    )
  }
  const max = balance ? maxAmountSpend(balance) : undefined
  return (
    <Box id={id} $disabled={disabled}>
      <Row>
        <button
          type="button"
          className="currency-button"
          onClick={onCurrencyClick}
          disabled={!onCurrencyClick}
          style={{ display: 'flex', gap: 6, alignItems: 'center' }}
        >
          {currency ? <CurrencyLogo currency={currency as never} size="20px" /> : null}
          <span className="currency-symbol">{currency?.symbol ?? 'Select'}</span>
        </button>
        <button type="button" className="balance-button" disabled={!max} onClick={() => max && onUserInput(max.toExact())}>
          Balance: <span className="balance">{balance ? balance.toSignificant(6) : '-'}</span>
        </button>
      </Row>
      <Field
        className="token-amount-input"
        inputMode="decimal"
        autoComplete="off"
        placeholder="0.0"
        value={value}
        onChange={(e) => {
          const next = cleanAmountText(e.target.value)
          if (next !== undefined) onUserInput(next)
        }}
      />
    </Box>
  )
}
