import Link from 'next/link'
import { useRouter } from 'next/router'
import { useCallback, useEffect, useState } from 'react'
import styled from 'styled-components'
import { Field, TradeType, computeTradePriceBreakdown, formatAmount, type AnyTrade, type SmartTrade, type V1DirectTrade } from '../exchange'
import { SMART_ROUTER_ADDRESSES } from '../frame/chains/contracts'
import type { ChainId } from '../frame/chains/chainId'
import { useActiveChainId } from '../frame/chains/active/useActiveChainId'
import { GlobalSettings_SettingsModal, SettingsMode } from '../frame/settings/SettingsModal'
import { useIsExpertMode, useUserTransactionTTL } from '../frame/settings/useSettings'
import { ApprovalState } from '../frame/transactions/approvalState'
import { isUserRejected } from '../frame/transactions/errors'
import { useApproveCallback } from '../frame/transactions/useApproveCallback'
import { ModalV2 } from '../frame/ui/modal/ModalV2'
import { lazyPart } from '../frame/ui/lazyPart'
import { Modal_useModal } from '../frame/ui/modal/useModal'
import { CommitButton } from '../frame/wallet/CommitButton'
import { useConnectModal } from '../frame/wallet/ConnectModal'
import { CurrencyInputPanel } from '../shared/currencyInput'
import { maxAmountSpend } from '../shared/liquidity'
import type { AddressInputPanelProps } from './components/AddressInputPanel'
import type { ConfirmSwapModalProps } from './components/ConfirmSwapModal'
import { ProgressCircles } from './components/ProgressCircles'
import { type DisplayRoute } from './components/RouteDisplay'
import type { SwapDetailsProps } from './components/SwapDetails'
import { SwapCallbackState } from './execution'
import { useDerivedSwapInfo } from './hooks/useDerivedSwapInfo'
import { useRefreshAfterSwap } from './hooks/useRefreshAfterSwap'
import { useSwapActionHandlers, useSwapStateFromAddressBar } from './hooks/useSwapActionHandlers'
import { useSwapCallback } from './hooks/useSwapCallback'
import { useV1SwapCallback } from './hooks/useV1SwapCallback'
import { useIsWrapping, useWrapCallback } from './hooks/useWrapCallback'
import { ApprovalStateLike, confirmPriceImpactWithoutFee, fieldLabels, fieldValues, swapButtonArea, tradeChanged, type ButtonState } from './state'

const Card = styled.div`
  max-width: 440px;
  margin: 24px auto;
  padding: 16px;
  border-radius: 24px;
  background: rgba(0, 0, 0, 0.3);
  display: flex;
  flex-direction: column;
  gap: 8px;
`

const actionStyle = `
  flex: 1;
  padding: 14px;
  border-radius: 16px;
  border: 0;
  font-weight: 600;
  color: #fff;
`

/** "Connect Wallet" is the one button of the area that is not a commit button. */
const ConnectButton = styled.button`
  ${actionStyle}
  background: #1fc7d4;
`

const ActionButton = styled(CommitButton)<{ $danger?: boolean }>`
  ${actionStyle}
  background: ${({ $danger }) => ($danger ? '#ed4b9e' : '#1fc7d4')};
  &:disabled {
    background: rgba(255, 255, 255, 0.12);
    color: rgba(255, 255, 255, 0.5);
  }
`

const Tab = styled(Link)<{ $plain: boolean }>`
  padding: 6px 12px;
  border-radius: 12px;
  text-decoration: none;
  color: inherit;
  background: ${({ $plain }) => ($plain ? 'transparent' : 'rgba(255,255,255,0.08)')};
`

// Parts that nothing shows at first paint. The details under the form (route,
// price impact, fee) are fetched when the form mounts, long before a first
// quote can show them; the recipient field as soon as expert mode allows it;
// the review as soon as a trade is on screen, so it is in before Swap is pressed.
const AddressInputPanel = lazyPart<AddressInputPanelProps>(() => import('./components/AddressInputPanel').then((m) => m.AddressInputPanel))
const SwapDetails = lazyPart<SwapDetailsProps>(() => import('./components/SwapDetails').then((m) => m.SwapDetails))
const ConfirmSwapModal = lazyPart<ConfirmSwapModalProps>(() => import('./components/ConfirmSwapModal').then((m) => m.ConfirmSwapModal))

const isV1Trade = (trade: AnyTrade | undefined): trade is V1DirectTrade => Boolean(trade && 'isV1' in trade && trade.isV1)

interface Confirmation {
  tradeToConfirm?: AnyTrade
  attemptingTxn: boolean
  swapErrorMessage?: string
  txHash?: string
}

const IDLE: Confirmation = { attemptingTxn: false }

/** The browser's own prompts answer the price-impact questions. */
const browserAsker = {
  prompt: (message: string) => window.prompt(message),
  confirm: (message: string) => window.confirm(message),
}

export function V3Swap() {
  const ownQueryWrites = useSwapStateFromAddressBar()
  const router = useRouter()
  const { chainId } = useActiveChainId()
  const expertMode = useIsExpertMode()
  const [ttl] = useUserTransactionTTL()
  const info = useDerivedSwapInfo()
  const { state, inputCurrency, outputCurrency, trade, v1Trade, severity, slippageAdjusted } = info
  const { onSwitchTokens, onCurrencySelection, onUserInput, onChangeRecipient } = useSwapActionHandlers(ownQueryWrites)
  const { open: openConnect } = useConnectModal('Connect')
  const [openSettings] = Modal_useModal(<GlobalSettings_SettingsModal mode={SettingsMode.SWAP_LIQUIDITY} />, true, false, 'settings-swap')

  const wrap = useWrapCallback(inputCurrency, outputCurrency, state.typedValue)
  const wrapping = useIsWrapping(inputCurrency, outputCurrency)
  const allowRecipient = expertMode && !wrapping
  useEffect(() => {
    if (allowRecipient) AddressInputPanel.load().catch((error) => console.error('Failed to load the recipient field:', error))
  }, [allowRecipient])

  const [confirmation, setConfirmation] = useState<Confirmation>(IDLE)
  const [confirmOpen, setConfirmOpen] = useState(false)
  const captured = confirmation.tradeToConfirm
  const newest: AnyTrade | undefined = trade ?? v1Trade
  const hasTrade = Boolean(newest)
  useEffect(() => {
    SwapDetails.load().catch((error) => console.error('Failed to load the swap details:', error))
  }, [])
  useEffect(() => {
    if (hasTrade) ConfirmSwapModal.load().catch((error) => console.error('Failed to load the swap review:', error))
  }, [hasTrade])

  const refreshAfterSwap = useRefreshAfterSwap(chainId, info.refreshTrade)
  const smart = useSwapCallback(trade, state.recipient)
  const v1 = useV1SwapCallback(v1Trade, state.recipient)

  // approval: the slippage-adjusted maximum input, for the smart router
  const amountToApprove = trade ? slippageAdjusted[Field.INPUT] : undefined
  const spender = SMART_ROUTER_ADDRESSES[chainId as ChainId]
  const { approvalState, approveCallback } = useApproveCallback(amountToApprove, spender)
  const [approvalSubmitted, setApprovalSubmitted] = useState(false)
  useEffect(() => {
    if (approvalState === ApprovalState.PENDING) setApprovalSubmitted(true)
  }, [approvalState])
  const tradeInputId = trade?.inputAmount.currency.wrapped.address
  useEffect(() => setApprovalSubmitted(false), [tradeInputId])

  const labels = fieldLabels(state.independentField, wrapping)
  const values = fieldValues({
    independentField: state.independentField,
    typedValue: state.typedValue,
    wrapping,
    formattedInput: trade ? formatAmount(trade.inputAmount, 6) : undefined,
    formattedOutput: trade ? formatAmount(trade.outputAmount, 6) : v1Trade ? formatAmount(v1Trade.outputAmount, 6) : undefined,
  })
  const maxInput = maxAmountSpend(info.inputBalance)

  const noRoute = !trade || trade.routes.length === 0 || Boolean(info.tradeError)
  const area = swapButtonArea({
    hasWallet: Boolean(info.account),
    wrapping,
    wrapText: wrap.wrapType === 1 ? 'Wrap' : 'Unwrap',
    wrapInputError: wrap.inputError,
    noRoute,
    currenciesChosen: Boolean(inputCurrency && outputCurrency),
    amountPositive: Boolean(info.parsedAmount && info.parsedAmount.quotient > 0n),
    loading: info.loading,
    v1Quote: Boolean(v1Trade),
    v1CallbackValid: v1.state === SwapCallbackState.VALID,
    attemptingTxn: confirmation.attemptingTxn,
    severity,
    expertMode,
    inputError: info.inputError,
    approvalState: approvalState as number as ApprovalStateLike,
    approvalSubmitted,
    inputSymbol: inputCurrency?.symbol ?? '',
    swapCallbackError: smart.error,
  })

  /** The price-impact questions, then the swap of the trade the user confirmed. */
  const performSwap = useCallback(
    async (target: AnyTrade | undefined) => {
      if (!target) return
      const impact = isV1Trade(target) ? target.priceImpact : computeTradePriceBreakdown(target).priceImpactWithoutFee
      if (!confirmPriceImpactWithoutFee(impact, browserAsker)) return
      setConfirmation({ tradeToConfirm: target, attemptingTxn: true })
      try {
        const { hash } = isV1Trade(target) ? await v1.callback!(target) : await smart.callback!(target as SmartTrade)
        setConfirmation({ tradeToConfirm: target, attemptingTxn: false, txHash: hash })
        refreshAfterSwap(hash)
        if (isV1Trade(target)) onUserInput(Field.INPUT, '')
      } catch (error) {
        // a declined request changes nothing and says nothing
        if (isUserRejected(error)) setConfirmation({ tradeToConfirm: target, attemptingTxn: false })
        else setConfirmation({ tradeToConfirm: target, attemptingTxn: false, swapErrorMessage: error instanceof Error ? error.message : String(error) })
      }
    },
    [smart, v1, onUserInput, refreshAfterSwap],
  )

  const startSwap = (target: AnyTrade | undefined) => {
    if (expertMode) {
      void performSwap(target)
      return
    }
    setConfirmation({ tradeToConfirm: target, attemptingTxn: false })
    setConfirmOpen(true)
  }

  const dismissConfirmation = () => {
    if (confirmation.txHash && !isV1Trade(confirmation.tradeToConfirm)) onUserInput(Field.INPUT, '')
    setConfirmOpen(false)
    setConfirmation(IDLE)
  }

  const priceUpdated = tradeChanged(
    captured && !isV1Trade(captured) ? (captured as SmartTrade) : captured ? { ...captured, tradeType: TradeType.EXACT_INPUT } : undefined,
    newest && !isV1Trade(newest) ? (newest as SmartTrade) : newest ? { ...newest, tradeType: TradeType.EXACT_INPUT } : undefined,
  )
  const routes: DisplayRoute[] = trade
    ? trade.routes.map((r) => ({ percent: r.percent, path: r.path, pools: r.pools }))
    : v1Trade
      ? [{ percent: 100, path: v1Trade.route, pools: [] }]
      : []

  const button = (b: ButtonState, onClick: () => void, id = 'swap-button') => (
    <ActionButton id={id} disabled={b.disabled} $danger={b.danger} onClick={onClick}>
      {b.text}
    </ActionButton>
  )

  let buttonArea
  switch (area.kind) {
    case 'connect':
      buttonArea = (
        <ConnectButton type="button" id="swap-connect-wallet" onClick={openConnect}>
          Connect Wallet
        </ConnectButton>
      )
      break
    case 'wrap':
      buttonArea = button(area.button, () => void wrap.execute?.(), 'wrap-button')
      break
    case 'v1':
      buttonArea = button(area.button, () => startSwap(v1Trade), 'swap-v1-button')
      break
    case 'panel':
      buttonArea = (
        <div id="swap-no-route" style={{ textAlign: 'center', padding: 14, borderRadius: 16, background: 'rgba(255,255,255,0.06)' }}>
          {area.text}
        </div>
      )
      break
    case 'approval':
      buttonArea = (
        <>
          <div style={{ display: 'flex', gap: 8 }}>
            <ActionButton
              id="swap-approve-button"
              disabled={area.approve.disabled}
              onClick={() =>
                void approveCallback().catch((error) => {
                  if (!isUserRejected(error)) console.error(error)
                })
              }
            >
              {area.approve.text}
              {area.approve.spinner ? ' …' : ''}
            </ActionButton>
            {button(area.swap, () => startSwap(trade))}
          </div>
          <ProgressCircles steps={[area.approvedStepDone]} disabled={false} />
        </>
      )
      break
    default:
      buttonArea = button(area.button, () => startSwap(trade))
  }

  return (
    <Card id="swap-page">
      <div style={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center' }}>
        <div style={{ display: 'flex', gap: 4 }}>
          <Tab href="/swap" $plain={router.pathname === '/swap'}>
            Swap
          </Tab>
          <Tab href="/pool" $plain={router.pathname === '/pool'}>
            Liquidity
          </Tab>
        </div>
        <span style={{ display: 'flex', gap: 8, alignItems: 'center', fontSize: 12 }}>
          <span>
            Slippage <span id="card-slippage">{`${info.slippage / 100}%`}</span> · Deadline <span id="card-deadline">{`${ttl / 60} min`}</span>
          </span>
          <button type="button" id="open-settings-dialog-button-SWAP_LIQUIDITY" aria-label="Trade settings" onClick={openSettings}>
            ⚙
          </button>
        </span>
      </div>
      {info.loading && state.typedValue && (
        <div id="fetching-quote" style={{ fontSize: 12 }}>
          Fetching quote...
        </div>
      )}
      <div id="swap-currency-input" data-raw-amount={trade?.inputAmount.quotient.toString() ?? v1Trade?.inputAmount.quotient.toString()}>
        <CurrencyInputPanel
          label={labels.input}
          value={values.input}
          onUserInput={(v) => onUserInput(Field.INPUT, v)}
          onMax={(max) => max && onUserInput(Field.INPUT, max.toExact())}
          currency={inputCurrency}
          otherCurrency={outputCurrency}
          onCurrencySelect={(c) => onCurrencySelection(Field.INPUT, c)}
          showCommonBases
          commonBasesType="SWAP"
          showUSD
        />
      </div>
      <div style={{ display: 'flex', justifyContent: 'center' }}>
        <button type="button" id="switch-currencies-button" aria-label="Switch the currencies" onClick={onSwitchTokens}>
          ↓↑
        </button>
      </div>
      {allowRecipient && state.recipient === null && (
        <button type="button" id="add-recipient-button" onClick={() => onChangeRecipient('')}>
          + Add a send (optional)
        </button>
      )}
      <div id="swap-currency-output" data-raw-amount={trade?.outputAmount.quotient.toString() ?? v1Trade?.outputAmount.quotient.toString()}>
        <CurrencyInputPanel
          label={labels.output}
          value={values.output}
          onUserInput={(v) => onUserInput(Field.OUTPUT, v)}
          currency={outputCurrency}
          otherCurrency={inputCurrency}
          onCurrencySelect={(c) => onCurrencySelection(Field.OUTPUT, c)}
          showCommonBases
          commonBasesType="SWAP"
          showUSD
        />
      </div>
      {allowRecipient && state.recipient !== null && (
        <>
          <button type="button" id="remove-recipient-button" onClick={() => onChangeRecipient(null)}>
            - Remove send
          </button>
          <AddressInputPanel id="recipient" value={state.recipient} onChange={onChangeRecipient} />
        </>
      )}
      <div id="swap-button-area" style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
        {buttonArea}
      </div>
      {expertMode && confirmation.swapErrorMessage && !confirmOpen && (
        <div id="swap-expert-error" style={{ color: '#ed4b9e', wordBreak: 'break-word' }}>
          {confirmation.swapErrorMessage}
        </div>
      )}
      {!wrapping && info.loading && state.typedValue && <div style={{ fontSize: 12 }}>Fetching best quote...</div>}
      {!wrapping && (trade || v1Trade) && (
        <SwapDetails
          tradeType={trade ? trade.tradeType : TradeType.EXACT_INPUT}
          slippageAdjusted={slippageAdjusted}
          priceImpact={info.priceImpactWithoutFee}
          lpFee={info.lpFeeAmount}
          routes={routes}
          isV1={!trade}
        />
      )}
      <ModalV2 isOpen={confirmOpen && Boolean(captured)} onDismiss={dismissConfirmation}>
        {captured ? (
          <ConfirmSwapModal
            trade={captured}
            priceUpdated={priceUpdated}
            onAcceptChanges={() => setConfirmation({ ...confirmation, tradeToConfirm: newest })}
            onConfirm={() => void performSwap(captured)}
            onDismiss={dismissConfirmation}
            attemptingTxn={confirmation.attemptingTxn}
            txHash={confirmation.txHash}
            errorMessage={confirmation.swapErrorMessage}
            slippageBps={info.slippage}
            spendableInput={maxInput}
          />
        ) : (
          <span />
        )}
      </ModalV2>
    </Card>
  )
}
