import { useTopPoolsData, useTopTokensData } from '../hooks/useInfoQueries'
import { InfoPageLayout } from '../layout/InfoPageLayout'
import { PoolTable } from '../table/PoolTable'
import { TokenTable } from '../table/TokenTable'
import { TopMovers } from './TopMovers'
import { useScrollToTop } from './useScrollToTop'

const heading = { fontSize: 24, fontWeight: 600, margin: '16px 0' } as const

export function TokensPage() {
  useScrollToTop()
  const tokens = useTopTokensData()
  return (
    <InfoPageLayout>
      <TopMovers tokens={tokens} />
      <h2 id="info-tokens-title" style={heading}>
        All Tokens
      </h2>
      <TokenTable tokens={tokens} />
    </InfoPageLayout>
  )
}

export function PairsPage() {
  useScrollToTop()
  const pools = useTopPoolsData()
  return (
    <InfoPageLayout>
      <h2 id="info-pools-title" style={heading}>
        All Pairs
      </h2>
      <PoolTable pools={pools} />
    </InfoPageLayout>
  )
}
