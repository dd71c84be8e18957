import { useState } from 'react'
import {
  Field,
  Price,
  TradeType,
  computeSlippageAdjustedAmounts,
  computeTradePriceBreakdown,
  formatExecutionPrice,
  getExecutionPrice,
  warningSeverity,
  type AnyTrade,
  type Currency,
  type CurrencyAmount,
  type SmartTrade,
} from '../../exchange'
import { deployment } from '../../frame/config/deployment'
import { ConfirmationModalContent, TransactionConfirmationModal, TransactionErrorContent } from '../../shared/transactionDialog'
import { confirmButtonText, deliveredOutput, estimateNotice, lacksInputForExactOutput, slippageBoundText, slippageText, swappingText } from '../state'
import { FormattedPriceImpact, SEVERITY_FAILURE_COLOUR } from './FormattedPriceImpact'
import { BOUND_TOOLTIP, DetailRow } from './SwapDetails'

const isV1 = (trade: AnyTrade): boolean => 'isV1' in trade && trade.isV1 === true
const tradeTypeOf = (trade: AnyTrade): TradeType => (isV1(trade) ? TradeType.EXACT_INPUT : (trade as SmartTrade).tradeType)

/** A V1 trade's price is its raw output over its raw input. */
function priceOf(trade: AnyTrade): Price<Currency, Currency> | undefined {
  if (isV1(trade)) return new Price(trade.inputAmount.currency, trade.outputAmount.currency, trade.inputAmount.quotient || 1n, trade.outputAmount.quotient)
  return getExecutionPrice(trade as SmartTrade) ?? undefined
}

const FEE_TOOLTIP =
  'Fee ranging from 1% to 0.01% depending on the pool fee tier. You can check the fee tier by clicking the magnifier icon under the “Route” section.'

export interface ConfirmSwapModalProps {
  trade: AnyTrade
  /** The newest quote differs from the captured trade: confirming waits for "Accept". */
  priceUpdated: boolean
  onAcceptChanges: () => void
  onConfirm: () => void
  onDismiss: () => void
  attemptingTxn: boolean
  txHash?: string
  errorMessage?: string
  slippageBps: number
  /** The input balance less the native reserve. */
  spendableInput: CurrencyAmount<Currency> | undefined
}

export function ConfirmSwapModal(props: ConfirmSwapModalProps) {
  const { trade } = props
  const [inverted, setInverted] = useState(false)
  const tradeType = tradeTypeOf(trade)
  const adjusted = computeSlippageAdjustedAmounts(trade, props.slippageBps)
  const { priceImpactWithoutFee, lpFeeAmount } = computeTradePriceBreakdown(trade)
  const severity = warningSeverity(priceImpactWithoutFee)
  const lacksInput = lacksInputForExactOutput(tradeType, props.spendableInput, adjusted[Field.INPUT])
  const bound = slippageBoundText(tradeType, adjusted)
  const notice = tradeType === TradeType.EXACT_INPUT ? adjusted[Field.OUTPUT] : adjusted[Field.INPUT]
  // what arrives: an exact output through a classic pair can pay a little over the amount asked for
  const output = isV1(trade) ? trade.outputAmount : deliveredOutput(trade as SmartTrade)

  const topContent = () => (
    <div id="confirm-swap-review" style={{ minWidth: 320, maxWidth: 420 }}>
      <div style={{ fontSize: 18, fontWeight: 600 }}>
        <div id="confirm-input-amount" data-raw-amount={trade.inputAmount.quotient.toString()}>
          {`${trade.inputAmount.toSignificant(6)} ${trade.inputAmount.currency.symbol}`}
        </div>
        <div>↓</div>
        <div id="confirm-output-amount" data-raw-amount={output.quotient.toString()} style={{ color: severity > 2 ? SEVERITY_FAILURE_COLOUR : undefined }}>
          {`${output.toSignificant(6)} ${output.currency.symbol}`}
        </div>
      </div>
      {props.priceUpdated && (
        <div
          id="price-updated"
          style={{ display: 'flex', justifyContent: 'space-between', margin: '8px 0', padding: 8, borderRadius: 12, background: 'rgba(255,178,55,0.2)' }}
        >
          <span>Price Updated</span>
          <button type="button" id="accept-price-update" onClick={props.onAcceptChanges}>
            Accept
          </button>
        </div>
      )}
      <DetailRow label="Slippage Tolerance">{slippageText(props.slippageBps)}</DetailRow>
      {lacksInput && <p style={{ color: SEVERITY_FAILURE_COLOUR }}>Insufficient input token balance. Your transaction may fail.</p>}
      {notice && (
        <p id="confirm-estimate-notice" style={{ fontSize: 12 }}>
          {estimateNotice(tradeType, notice)}
        </p>
      )}
    </div>
  )

  const bottomContent = () => (
    <>
      <div style={{ padding: 8, borderRadius: 12, background: 'rgba(255,255,255,0.05)' }}>
        <DetailRow label="Price">
          {formatExecutionPrice(priceOf(trade), trade.inputAmount, trade.outputAmount, inverted)}{' '}
          <button type="button" aria-label="Invert the price" onClick={() => setInverted((v) => !v)}>
            ⇄
          </button>
        </DetailRow>
        <DetailRow id="confirm-bound" label={bound.label} tooltip={BOUND_TOOLTIP}>
          {bound.value}
        </DetailRow>
        <DetailRow label="Price Impact" tooltip="The difference between the market price and your price due to trade size.">
          <FormattedPriceImpact priceImpact={priceImpactWithoutFee} inModal />
        </DetailRow>
        <DetailRow label="Trading Fee" tooltip={FEE_TOOLTIP}>
          {lpFeeAmount ? `${lpFeeAmount.toSignificant(6)} ${trade.inputAmount.currency.symbol}` : '-'}
        </DetailRow>
        <a href={deployment.site.chartUrl} target="_blank" rel="noreferrer noopener" style={{ fontSize: 12 }}>
          Fee Breakdown and Tokenomics
        </a>
      </div>
      <button
        type="button"
        id="confirm-swap-or-send"
        disabled={props.priceUpdated}
        onClick={props.onConfirm}
        style={{
          width: '100%',
          marginTop: 12,
          padding: 12,
          borderRadius: 16,
          border: 0,
          background: severity > 2 ? SEVERITY_FAILURE_COLOUR : '#1fc7d4',
          color: '#fff',
        }}
      >
        {confirmButtonText(severity, lacksInput)}
      </button>
    </>
  )

  return (
    <TransactionConfirmationModal
      title="Review Swap"
      onDismiss={props.onDismiss}
      attemptingTxn={props.attemptingTxn}
      hash={props.txHash}
      pendingText={swappingText(trade.inputAmount, output)}
      content={() =>
        props.errorMessage ? (
          <TransactionErrorContent message={props.errorMessage} onDismiss={props.onDismiss} />
        ) : (
          <ConfirmationModalContent topContent={topContent} bottomContent={bottomContent} />
        )
      }
    />
  )
}
