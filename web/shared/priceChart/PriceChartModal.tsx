import dayjs from 'dayjs'
import { useState } from 'react'
import styled from 'styled-components'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { formatDollarAmount } from '../format/formatDollarAmount'
import type { ChartPoint } from '../prices/dexscreener/chartPoints'
import { useDexscreenerChart, useDexscreenerPairData } from '../prices/dexscreener/hooks'
import { numberOf } from '../prices/dexscreener/tokenPairs'
import { Spinner } from '../ui/Spinner'
import { AreaChart24h } from './AreaChart24h'
import { changeText, chartPriceText } from './chartTexts'

const Body = styled.div`
  width: min(420px, 86vw);
  display: flex;
  flex-direction: column;
  gap: 12px;
`
const Stat = styled.div`
  display: flex;
  justify-content: space-between;
  gap: 12px;
  font-size: 14px;
`
const Subtle = styled.span`
  color: var(--colors-textSubtle, #7a6eaa);
`

export interface PriceChartModalProps {
  onDismiss?: () => void
  tokenAddress: string
  tokenSymbol?: string
  chainId?: number
}

/** A token's 24-hour stats and chart from the pair-statistics service. */
export function PriceChartModal({ onDismiss, tokenAddress, tokenSymbol = 'Token', chainId }: PriceChartModalProps) {
  const chart = useDexscreenerChart({ tokenAddress, chainId })
  const pair = useDexscreenerPairData({ tokenAddress, chainId })
  const [hovered, setHovered] = useState<ChartPoint>()
  const points = chart.data
  const loading = chart.isLoading || pair.isLoading

  let content
  if (loading) {
    content = (
      <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 12, padding: 24 }}>
        <Spinner $size={32} role="progressbar" aria-label="loading" />
        <span>Loading chart data...</span>
      </div>
    )
  } else if (points && points.length > 0) {
    const change = changeText(numberOf(pair.data?.priceChange?.h24))
    const liquidity = numberOf(pair.data?.liquidity?.usd)
    const volume = numberOf(pair.data?.volume?.h24)
    const price = hovered?.value ?? numberOf(pair.data?.priceUsd)
    content = (
      <>
        <Stat>
          <Subtle>24h Change</Subtle>
          <span data-testid="price-change" style={{ color: change.colour }}>
            {change.text}
          </span>
        </Stat>
        <Stat>
          <Subtle>Liquidity</Subtle>
          <span>{Number.isFinite(liquidity) && liquidity !== 0 ? formatDollarAmount(liquidity) : 'N/A'}</span>
        </Stat>
        {Number.isFinite(volume) && volume !== 0 && (
          <Stat>
            <Subtle>24h Volume</Subtle>
            <span>{formatDollarAmount(volume)}</span>
          </Stat>
        )}
        <Stat>
          <Subtle>Current Price</Subtle>
          <span data-testid="current-price">{chartPriceText(Number.isFinite(price) ? price : undefined)}</span>
        </Stat>
        <div>
          <Subtle>{hovered ? dayjs.unix(hovered.time).format('MMM D, YYYY') : '24h Chart'}</Subtle>
          <AreaChart24h points={points} colour={change.colour} onHover={setHovered} />
        </div>
      </>
    )
  } else {
    content = (
      <div style={{ textAlign: 'center', padding: 24 }}>
        <div>No chart data available</div>
        <Subtle>Please check if the token address is correct</Subtle>
      </div>
    )
  }

  return (
    <Modal_Modal title={`${tokenSymbol} - 24h Stats`} onDismiss={onDismiss}>
      <Body>{content}</Body>
    </Modal_Modal>
  )
}
