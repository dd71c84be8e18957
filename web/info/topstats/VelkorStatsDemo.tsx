import { useState } from 'react'
import styled from 'styled-components'
import { Token, type Currency } from '../../exchange'
import { ChainId } from '../../frame/chains/chainId'
import { ethereumTokens, WNATIVE } from '../../frame/chains/tokens'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { CurrencyInputPanel } from '../../shared/currencyInput'
import { TokenStats } from './TokenStats'

const StatsCard = styled.div`
  max-width: 500px;
  margin: 0 auto;
  padding: 20px;
  border-radius: var(--radii-card);
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
`

const hexAddress = ethereumTokens.hex?.address
const INITIAL_TOKEN = hexAddress ? new Token(ChainId.ETHEREUM, hexAddress, 8, 'HEX', 'Hexagon') : undefined

/** Live figures of one token as traded on the exchange itself. */
export function VelkorStatsDemo() {
  const [currency, setCurrency] = useState<Currency | undefined>(INITIAL_TOKEN)
  const [amount, setAmount] = useState('')
  const quote = WNATIVE[ChainId.ETHEREUM]?.address
  const token = currency && !currency.isNative ? (currency as Token).address : undefined
  return (
    <Layout_Page>
      <StatsCard>
        <h1 style={{ fontSize: 22, fontWeight: 700 }}>Velkor Token Stats (PulseChain Only)</h1>
        <h2 style={{ fontSize: 16, margin: '16px 0 8px' }}>Select Token</h2>
        {/* the standard field; its amount is the user's scratch value and never changes the figures */}
        <CurrencyInputPanel
          id="token-select"
          label="Token"
          value={amount}
          onUserInput={setAmount}
          currency={currency}
          onCurrencySelect={setCurrency}
          showCommonBases
        />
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
