import { useMemo } from 'react'
import { tryParseAmount, type Currency } from '../../exchange'
import { useUSDCurrencyAmount } from '../prices/useUSDCurrencyAmount'
import { usdValueText } from './panelTexts'

/** "$" and the typed amount's dollar value, once a price is known; "$0.00" for a typed zero. */
export function UsdValueLine({ currency, value }: { currency?: Currency | null; value: string }) {
  const parses = value.trim() !== '' && Number.isFinite(Number(value))
  const amount = useMemo(() => (currency && parses ? tryParseAmount(value, currency) : undefined), [currency, parses, value])
  const usd = useUSDCurrencyAmount(currency, amount)
  if (!currency || !parses) return null
  const text = amount === undefined ? '$0.00' : usd ? usdValueText(usd) : undefined
  if (text === undefined) return null
  return (
    <div className="currency-usd-value" style={{ textAlign: 'right', fontSize: 12, color: 'var(--colors-textSubtle, #7a6eaa)' }}>
      {text}
    </div>
  )
}
