import Link from 'next/link'
import { useEffect, useMemo, useRef } from 'react'
import { formatDollarAmount, isHiddenToken, percentChangeText, type TokenData } from '../data'
import { getInfoSource } from '../hooks/infoSource'
import { tokenDetailPath } from '../links'
import { InfoTokenLogo } from '../ui/InfoLogo'
import { Card } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { topMovers } from './topMovers'

/** Scrolls a row by one pixel every 30 ms, turning round at each end. */
function useAutoScroll(enabled: boolean) {
  const ref = useRef<HTMLDivElement>(null)
  useEffect(() => {
    const element = ref.current
    if (!enabled || !element) return undefined
    let step = 1
    const timer = setInterval(() => {
      const end = element.scrollWidth - element.clientWidth
      if (end <= 0) return
      if (element.scrollLeft >= end) step = -1
      else if (element.scrollLeft <= 0) step = 1
      element.scrollLeft += step
    }, 30)
    return () => clearInterval(timer)
  }, [enabled])
  return ref
}

export function TopMovers({ tokens }: { tokens: TokenData[] | null | undefined }) {
  const chain = useChainSegment()
  const movers = useMemo(() => topMovers(tokens ?? [], isHiddenToken(getInfoSource())), [tokens])
  const row = useAutoScroll(movers.length > 0)
  if (movers.length === 0) return null
  return (
    <Card style={{ marginBottom: 16 }}>
      <div style={{ fontWeight: 600, marginBottom: 8 }}>Top Movers</div>
      <div ref={row} style={{ display: 'flex', gap: 12, overflowX: 'hidden' }}>
        {movers.map((t) => (
          <Link
            key={t.address}
            href={tokenDetailPath(chain, t.address)}
            style={{
              display: 'flex',
              gap: 8,
              alignItems: 'center',
              padding: 12,
              borderRadius: 16,
              border: '1px solid rgba(127,127,127,0.2)',
              color: 'inherit',
              textDecoration: 'none',
              flex: '0 0 auto',
            }}
          >
            <InfoTokenLogo address={t.address} size={32} />
            <span>
              <div style={{ fontWeight: 600 }}>{t.symbol}</div>
              <div>{formatDollarAmount(t.priceUSD)}</div>
              <div style={{ color: t.priceUSDChange < 0 ? 'var(--colors-failure)' : 'var(--colors-success)' }}>{percentChangeText(t.priceUSDChange)}</div>
            </span>
          </Link>
        ))}
      </div>
    </Card>
  )
}
