import { useState } from 'react'
import styled from 'styled-components'
import { useAccount } from 'wagmi'
import { tryParseAmount, type Currency } from '../exchange'
import { SMART_ROUTER_ADDRESSES, V2_ROUTER_ADDRESS } from '../frame/chains/contracts'
import type { ChainId } from '../frame/chains/chainId'
import { CurrencySearchModal } from '../frame/search/CurrencySearchModal'
import { GlobalSettings_SettingsModal, SettingsMode } from '../frame/settings/SettingsModal'
import { useUserSlippage, useUserTransactionTTL } from '../frame/settings/useSettings'
import { useActiveChainId } from '../frame/chains/active/useActiveChainId'
import { Modal_useModal } from '../frame/ui/modal/useModal'
import { CurrencyLogo } from '../frame/tokens/CurrencyLogo'
import { ApprovalState } from '../frame/transactions/approvalState'
import { isUserRejected } from '../frame/transactions/errors'
import { useApproveCallback } from '../frame/transactions/useApproveCallback'
import { CommitButton } from '../frame/wallet/CommitButton'
import { useConnectModal } from '../frame/wallet/ConnectModal'

const Card = styled.div`
  max-width: 420px;
  margin: 24px auto;
  padding: 24px;
  border-radius: 24px;
  background: rgba(0, 0, 0, 0.25);
  display: flex;
  flex-direction: column;
  gap: 12px;
`

const STATE_TEXT: Record<ApprovalState, string> = {
  [ApprovalState.UNKNOWN]: 'Unknown',
  [ApprovalState.NOT_APPROVED]: 'Not approved',
  [ApprovalState.PENDING]: 'Pending',
  [ApprovalState.APPROVED]: 'Approved',
}

/**
 * The frame's own card on the trading page: pick a token, type an amount and
 * approve the router for it, with the settings dialog in its trading mode.
 */
export function TokenApprovalCard() {
  const { chainId } = useActiveChainId()
  const { isConnected } = useAccount()
  const [currency, setCurrency] = useState<Currency>()
  const [amountText, setAmountText] = useState('')
  const [slippage] = useUserSlippage()
  const [ttl] = useUserTransactionTTL()
  const spender = SMART_ROUTER_ADDRESSES[chainId as ChainId] ?? V2_ROUTER_ADDRESS[chainId as ChainId]
  const amount = tryParseAmount(amountText, currency)
  const { approvalState, approveCallback } = useApproveCallback(amount as never, spender)
  const [openPicker] = Modal_useModal(<CurrencySearchModal selectedCurrency={currency} onCurrencySelect={setCurrency} />, true, true, 'currency-search')
  const [openSettings] = Modal_useModal(<GlobalSettings_SettingsModal mode={SettingsMode.SWAP_LIQUIDITY} />, true, false, 'settings-swap')
  const { open: openConnect } = useConnectModal('Connect')

  const approve = () =>
    approveCallback().catch((error) => {
      // Declined in the wallet: nothing to report.
      if (!isUserRejected(error)) console.error(error)
    })

  return (
    <Card>
      <div style={{ display: 'flex', justifyContent: 'space-between' }}>
        <span>
          Slippage <span id="card-slippage">{`${slippage / 100}%`}</span> · Deadline <span id="card-deadline">{`${ttl / 60} min`}</span>
        </span>
        <button type="button" id="open-settings-dialog-button-SWAP_LIQUIDITY" aria-label="Trade settings" onClick={openSettings}>
          ⚙
        </button>
      </div>
      <button type="button" id="pick-currency-button" onClick={openPicker} style={{ display: 'flex', gap: 8, alignItems: 'center' }}>
        {currency ? <CurrencyLogo currency={currency as never} /> : null}
        <span id="picked-currency">{currency?.symbol ?? 'Select a currency'}</span>
      </button>
      <input
        id="approve-amount-input"
        inputMode="decimal"
        placeholder="0.0"
        value={amountText}
        onChange={(e) => setAmountText(e.target.value.replace(/,/g, '.'))}
      />
      {currency?.isToken && amount && <div id="approval-state">{STATE_TEXT[approvalState]}</div>}
      {!isConnected ? (
        <button type="button" onClick={openConnect}>
          Connect Wallet
        </button>
      ) : (
        <CommitButton id="approve-button" disabled={!amount || approvalState !== ApprovalState.NOT_APPROVED} onClick={approve}>
          {approvalState === ApprovalState.PENDING ? 'Approving…' : `Approve ${currency?.symbol ?? ''}`}
        </CommitButton>
      )}
    </Card>
  )
}
