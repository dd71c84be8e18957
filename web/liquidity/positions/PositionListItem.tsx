import Link from 'next/link'
import { useMemo, useState } from 'react'
import { Position, type FeeAmount } from '../../exchange'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { LoadingDots, Row, Tag } from '../ui/LiquidityCard'
import { RangeTag } from '../ui/RangeTag'
import { usePositionPool, usePositionTokens } from './positionHooks'
import { feeTierText, formatTickPrice, invertOrdering, positionPairText, priceOrderingForUI, ticksAtLimit, unwrappedCurrency } from './positionDisplay'
import type { PositionRecord } from './positionReads'

export function PositionListItem({ record }: { record: PositionRecord }) {
  const { token0, token1 } = usePositionTokens(record)
  const [, pool] = usePositionPool(token0, token1, record.fee as FeeAmount)
  const [inverted, setInverted] = useState(false)
  const ordering = useMemo(() => {
    if (!pool) return undefined
    try {
      const position = new Position({ pool, liquidity: record.liquidity, tickLower: record.tickLower, tickUpper: record.tickUpper })
      const natural = priceOrderingForUI(position)
      return inverted ? invertOrdering(natural) : natural
    } catch {
      return undefined
    }
  }, [pool, record, inverted])
  const limits = ticksAtLimit(record.fee as FeeAmount, record.tickLower, record.tickUpper)
  const atLimit = inverted ? { LOWER: limits.UPPER, UPPER: limits.LOWER } : limits
  const quote = ordering && unwrappedCurrency(ordering.quote)
  const base = ordering && unwrappedCurrency(ordering.base)
  const pairText = positionPairText(quote?.symbol, base?.symbol)
  const id = record.tokenId.toString()
  return (
    <div data-testid={`position-${id}`} style={{ borderTop: '1px solid rgba(255,255,255,0.1)', paddingTop: 8 }}>
      <Link href={`/pool/id?tokenId=${id}`} style={{ color: 'inherit', textDecoration: 'none' }}>
        <Row style={{ justifyContent: 'flex-start' }}>
          {quote && <CurrencyLogo currency={quote as never} />}
          {base && <CurrencyLogo currency={base as never} />}
          <strong>{pairText ?? <LoadingDots />}</strong>
          <span>{` (#${id})`}</span>
          {record.isStaked && <Tag style={{ color: '#7645d9' }}>Farming</Tag>}
          <RangeTag liquidity={record.liquidity} tick={pool?.tickCurrent} tickLower={record.tickLower} tickUpper={record.tickUpper} />
          <Tag data-testid="fee-badge">{feeTierText(record.fee)}</Tag>
        </Row>
      </Link>
      <Row style={{ justifyContent: 'flex-start', fontSize: 14 }}>
        <span data-testid="range-subtitle">
          {`Min ${formatTickPrice(ordering?.priceLower, atLimit, 'LOWER')} / Max ${formatTickPrice(ordering?.priceUpper, atLimit, 'UPPER')} ${quote?.symbol ?? ''} per ${base?.symbol ?? ''}`}
        </span>
        <button type="button" aria-label="Switch price direction" onClick={() => setInverted((v) => !v)}>
          ⇄
        </button>
      </Row>
    </div>
  )
}
