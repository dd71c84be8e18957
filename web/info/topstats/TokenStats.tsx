import type { ReactNode } from 'react'
import { dexScreenerSiteUrl } from './siteUrl'
import { useTokenStats } from './useTokenStats'

function Column({ caption, children }: { caption: string; children: ReactNode }) {
  return (
    <div style={{ minWidth: 90 }}>
      <div style={{ fontSize: 11, textTransform: 'uppercase', color: 'var(--colors-textSubtle)', fontWeight: 600 }}>{caption}</div>
      <div style={{ fontWeight: 600 }}>{children}</div>
    </div>
  )
}

/** A 24-hour change: "+" for values ≥ 0, two decimals and "%", green or red. */
export const changeText = (change: number) => `${change >= 0 ? '+' : ''}${change.toFixed(2)}%`

/** Live figures of a token's pair on the exchange. */
export function TokenStats({ token, quote, showFdv }: { token: string | undefined; quote: string; showFdv: boolean }) {
  const stats = useTokenStats(token, quote)
  if (!token) return null
  if (stats.isError) return <div role="alert">{stats.error instanceof Error && stats.error.message ? stats.error.message : 'Failed to fetch data'}</div>
  const loading = stats.isPending
  const data = stats.data ?? undefined
  const shown = (value: string | undefined) => (loading ? 'Loading...' : (value ?? '-'))
  const change = data?.change24h ?? 0
  return (
    <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16 }} data-testid="token-stats">
      <Column caption="Price (Velkor)">{shown(data?.price)}</Column>
      <Column caption="24h Change">
        {loading ? 'Loading...' : <span style={{ color: change >= 0 ? 'var(--colors-success)' : 'var(--colors-failure)' }}>{changeText(change)}</span>}
      </Column>
      <Column caption="24h Volume">{shown(data?.volume24h)}</Column>
      <Column caption="Liquidity">{shown(data?.liquidity)}</Column>
      {showFdv && <Column caption="FDV">{shown(data?.fdv)}</Column>}
      <Column caption="Source">
        {loading ? (
          'Loading...'
        ) : data?.pairAddress ? (
          <a href={dexScreenerSiteUrl(data.pairAddress)} target="_blank" rel="noreferrer noopener">
            DexScreener ↗
          </a>
        ) : (
          '-'
        )}
      </Column>
    </div>
  )
}
