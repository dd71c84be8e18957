import { useCallback, useMemo, useState } from 'react'
import styled from 'styled-components'
import { Token, type Currency } from '../../exchange'
import { ChainId } from '../../frame/chains/chainId'
import { ethereumTokens, WNATIVE } from '../../frame/chains/tokens'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { CurrencySearchModal } from '../../frame/search/CurrencySearchModal'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { TokenStats } from './TokenStats'

const StatsCard = styled.div`
  max-width: 500px;
  margin: 0 auto;
  padding: 20px;
  border-radius: var(--radii-card);
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
`

const Field = styled.div`
  display: flex;
  gap: 8px;
  align-items: center;
  padding: 12px;
  border-radius: 16px;
  border: 1px solid rgba(127, 127, 127, 0.3);
`

const hexAddress = ethereumTokens.hex?.address
const INITIAL_TOKEN = hexAddress ? new Token(ChainId.ETHEREUM, hexAddress, 8, 'HEX', 'Hexagon') : undefined

/** Live figures of one token as traded on the exchange itself. */
export function VelkorStatsDemo() {
  const [currency, setCurrency] = useState<Currency | undefined>(INITIAL_TOKEN)
  const [amount, setAmount] = useState('')
  const quote = WNATIVE[ChainId.ETHEREUM]?.address
  const onSelect = useCallback((c: Currency) => setCurrency(c), [])
  const modal = useMemo(() => <CurrencySearchModal onCurrencySelect={onSelect} selectedCurrency={currency} showCommonBases />, [onSelect, currency])
  const [present] = Modal_useModal(modal, true, true, 'topstats-token')
  const token = currency && !currency.isNative ? (currency as Token).address : undefined
  return (
    <Layout_Page>
      <StatsCard>
        <h1 style={{ fontSize: 22, fontWeight: 700 }}>Velkor Token Stats (PulseChain Only)</h1>
        <h2 style={{ fontSize: 16, margin: '16px 0 8px' }}>Select Token</h2>
        <label htmlFor="token-select-amount" style={{ fontSize: 12, color: 'var(--colors-textSubtle)' }}>
          Token
        </label>
        <Field>
          <input
            id="token-select-amount"
            inputMode="decimal"
            placeholder="0.0"
            value={amount}
            onChange={(e) => setAmount(e.target.value.replace(/[^0-9.]/g, ''))}
            style={{ flex: 1, background: 'none', border: 0, color: 'inherit', fontSize: 18 }}
          />
          <button id="token-select" type="button" onClick={present}>
            {currency?.symbol ?? 'Select a currency'} ▾
          </button>
        </Field>
        {token && quote && (
          <>
            <h2 style={{ fontSize: 16, margin: '16px 0 8px' }}>Velkor Stats</h2>
            <TokenStats token={token} quote={quote} showFdv />
          </>
        )}
        <p style={{ marginTop: 16, padding: 12, borderRadius: 12, background: '#e6f4ff', color: '#1b2b33' }}>
          {'ℹ️ These stats are pulled directly from '}
          <strong>Velkor on PulseChain (369)</strong>
          {' only. Fork tokens trading on other DEXes will not inflate these numbers.'}
        </p>
      </StatsCard>
    </Layout_Page>
  )
}
