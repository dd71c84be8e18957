import styled from 'styled-components'
import { formatDollarAmount } from '../data'
import {
  startOverviewFigures,
  useProtocolChartData,
  useProtocolData,
  useProtocolTransactionData,
  useTopPoolsData,
  useTopTokensData,
} from '../hooks/useInfoQueries'
import { InfoPageLayout } from '../layout/InfoPageLayout'
import { PoolTable } from '../table/PoolTable'
import { TokenTable } from '../table/TokenTable'
import { TransactionTable } from '../table/TransactionTable'
import { Percent } from '../ui/Percent'
import { Card, SectionHeading } from '../ui/primitives'
import { ProtocolCharts } from './ProtocolCharts'
import { latestDayVolume } from './protocolSeries'
import { useScrollToTop } from './useScrollToTop'

const Summary = styled(Card)`
  display: flex;
  flex-wrap: wrap;
  gap: 24px;
  margin-top: 16px;
`

function Figure({ label, value, change, testId }: { label: string; value: number | undefined; change: number | undefined; testId: string }) {
  return (
    <span>
      {label}
      <strong data-testid={testId} data-value={value}>
        {value === undefined ? '-' : formatDollarAmount(value)}
      </strong>{' '}
      <Percent value={change} wrap />
    </span>
  )
}

// This module is evaluated when the overview's route loads, before the page can mount.
startOverviewFigures()

/** The section's overview: protocol charts and figures, top tokens and pairs, latest transactions. */
export function Home() {
  useScrollToTop()
  const protocol = useProtocolData()
  const days = useProtocolChartData()
  const transactions = useProtocolTransactionData()
  const tokens = useTopTokensData()
  const pools = useTopPoolsData()
  const latest = latestDayVolume(days ?? [])
  return (
    <InfoPageLayout>
      <h1 style={{ fontSize: 28, fontWeight: 700, marginBottom: 16 }}>Velkor Info & Analytics</h1>
      <ProtocolCharts days={days} protocolTvl={protocol?.tvlUSD} figuresSettled={protocol !== undefined} />
      <Summary data-testid="overview-summary">
        <Figure label="Volume 24H: " value={latest.volume} change={days ? latest.change : undefined} testId="overview-volume" />
        <Figure label="Fees 24H: " value={protocol?.feesUSD} change={protocol?.feeChange} testId="overview-fees" />
        <Figure label="TVL: " value={protocol?.tvlUSD} change={protocol?.tvlUSDChange} testId="overview-tvl" />
      </Summary>
      <SectionHeading>Top Tokens</SectionHeading>
      <TokenTable tokens={tokens} />
      <SectionHeading>Top Pairs</SectionHeading>
      <PoolTable pools={pools} />
      {transactions !== undefined && (
        <>
          <SectionHeading>Transactions</SectionHeading>
          <TransactionTable transactions={transactions} />
        </>
      )}
    </InfoPageLayout>
  )
}
