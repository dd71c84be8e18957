import type { ReactNode } from 'react'
import { Field, TradeType, type Currency, type CurrencyAmount, type Percent } from '../../exchange'
import { slippageBoundText } from '../state'
import { FormattedPriceImpact } from './FormattedPriceImpact'
import { RouteSummary, type DisplayRoute } from './RouteDisplay'

export function DetailRow({ label, tooltip, children, id }: { label: string; tooltip?: string; children: ReactNode; id?: string }) {
  return (
    <div id={id} style={{ display: 'flex', justifyContent: 'space-between', gap: 12, fontSize: 14, margin: '4px 0' }}>
      <span title={tooltip}>{label}</span>
      <span>{children}</span>
    </div>
  )
}

export const BOUND_TOOLTIP = 'Your transaction will revert if there is a large, unfavorable price movement before it is confirmed.'

export interface SwapDetailsProps {
  tradeType: TradeType
  slippageAdjusted: { [f in Field]?: CurrencyAmount<Currency> }
  priceImpact: Percent | null | undefined
  lpFee: CurrencyAmount<Currency> | null
  routes: DisplayRoute[]
  isV1: boolean
}

export function SwapDetails(props: SwapDetailsProps) {
  const bound = slippageBoundText(props.tradeType, props.slippageAdjusted)
  return (
    <div id="swap-details" style={{ padding: '8px 4px' }}>
      <DetailRow id="swap-detail-bound" label={bound.label} tooltip={BOUND_TOOLTIP}>
        {bound.value}
      </DetailRow>
      {(props.isV1 || props.priceImpact) && (
        <DetailRow id="swap-detail-impact" label="Price Impact" tooltip="The difference between the market price and estimated price due to trade size.">
          <FormattedPriceImpact priceImpact={props.priceImpact} />
        </DetailRow>
      )}
      {props.lpFee && (
        <DetailRow id="swap-detail-fee" label="Trading Fee" tooltip="Fee ranging from 1% to 0.01% depending on the pool fee tier.">
          {`${props.lpFee.toSignificant(4)} ${props.lpFee.currency.symbol}`}
        </DetailRow>
      )}
      <RouteSummary routes={props.routes} />
    </div>
  )
}
