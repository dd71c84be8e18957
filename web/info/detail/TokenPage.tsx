import { useMemo, useState } from 'react'
import { useTheme } from 'styled-components'
import { CHAIN_SHORT_NAMES } from '../../frame/chains/shortNames'
import { appendLiveCandle, formatAmount, formatDollarAmount, INFO_CHAIN_ID, ONE_HOUR_SECONDS } from '../data'
import { candleLabel, longDate } from '../charts/chartDates'
import { useChartHover } from '../charts/useChartHover'
import { ChartHeader } from '../charts/ChartHeader'
import { BarChart, CandleChart, LineChart } from '../charts/lazyCharts'
import { usePoolsData, usePoolsForToken, useTokenChartData, useTokenData, useTokenPriceData, useTokenTransactions } from '../hooks/useInfoQueries'
import { InfoPageLayout } from '../layout/InfoPageLayout'
import { addLiquidityPath, shortAddress, tradeTokenPath } from '../links'
import { useScrollToTop } from '../overview/useScrollToTop'
import { PoolTable } from '../table/PoolTable'
import { TransactionTable } from '../table/TransactionTable'
import { Unavailable } from '../table/TableParts'
import { InfoTokenLogo } from '../ui/InfoLogo'
import { Percent } from '../ui/Percent'
import { Card, LinkButton, Loader, Row, SectionHeading, TabButton } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { Breadcrumb, FigureBlock, FiguresAndChart, Title, TitleRow } from './DetailParts'
import { seriesOf } from './chartSeries'

const MAX_POOLS = 200
type Tab = 'Volume' | 'Liquidity' | 'Price'
const TABS: Tab[] = ['Volume', 'Liquidity', 'Price']

function TokenCharts({ address, priceUSD }: { address: string; priceUSD: number }) {
  const theme = useTheme()
  const [tab, setTab] = useState<Tab>('Liquidity')
  const { hoverValue, hoverDate, handlers: hover, reset } = useChartHover()
  const days = useTokenChartData(address)
  const candles = useTokenPriceData(address, ONE_HOUR_SECONDS, 'week')
  const now = Math.floor(Date.now() / 1000)
  const withLive = useMemo(() => appendLiveCandle(candles ?? [], now, priceUSD), [candles, priceUSD]) // eslint-disable-line react-hooks/exhaustive-deps
  const volume = useMemo(() => seriesOf(days, (d) => d.volumeUSD), [days])
  const tvl = useMemo(() => seriesOf(days, (d) => d.totalValueLockedUSD), [days])
  const fallback = tab === 'Volume' ? volume[volume.length - 1]?.value : tab === 'Liquidity' ? tvl[tvl.length - 1]?.value : priceUSD
  const dateLabel = hoverDate === undefined ? longDate(now) : tab === 'Price' ? candleLabel(hoverDate) : longDate(hoverDate)
  const choose = (next: Tab) => {
    setTab(next)
    reset()
  }
  const failed = tab === 'Price' ? candles === null : days === null
  return (
    <Card data-testid="token-chart-card">
      <Row $gap={4} style={{ justifyContent: 'space-between', flexWrap: 'wrap' }}>
        <ChartHeader value={hoverValue ?? fallback} dateLabel={dateLabel} />
        <Row $gap={4}>
          {TABS.map((t) => (
            <TabButton key={t} type="button" $active={tab === t} onClick={() => choose(t)}>
              {t}
            </TabButton>
          ))}
        </Row>
      </Row>
      {failed && <Unavailable text="Chart data unavailable" />}
      {!failed && tab === 'Volume' && <BarChart data={volume} color="#1FC7D4" {...hover} />}
      {!failed && tab === 'Liquidity' && <LineChart data={tvl} color={theme.isDark ? '#9A6AFF' : '#7A6EAA'} {...hover} />}
      {!failed && tab === 'Price' && <CandleChart data={candles ? withLive : []} isDark={theme.isDark} {...hover} />}
    </Card>
  )
}

/** One token in depth: figures, charts, its pairs and transactions. */
export function TokenPage({ address }: { address: string }) {
  useScrollToTop(address)
  const chain = useChainSegment()
  const shortName = CHAIN_SHORT_NAMES[INFO_CHAIN_ID as keyof typeof CHAIN_SHORT_NAMES]
  const token = useTokenData(address)
  const poolAddresses = usePoolsForToken(address)
  const pools = usePoolsData(poolAddresses?.slice(0, MAX_POOLS))
  const transactions = useTokenTransactions(address)
  // a token in no pool asks for no pool data and shows an empty table
  const poolList = useMemo(() => (poolAddresses?.length === 0 ? [] : pools ? Object.values(pools) : pools), [poolAddresses, pools])

  if (token === undefined) {
    return (
      <InfoPageLayout>
        <Loader label="Loading token" />
      </InfoPageLayout>
    )
  }
  if (token === null || !token.exists) {
    return (
      <InfoPageLayout>
        <Card>
          {'No pair has been created with this token yet. '}
          <a href={addLiquidityPath(shortName, address)}>Create one</a>
        </Card>
      </InfoPageLayout>
    )
  }
  return (
    <InfoPageLayout>
      <Breadcrumb chain={chain} list="Tokens" listPath="/tokens" current={`${token.symbol} (${shortAddress(address)})`} explorerAddress={address} />
      <TitleRow>
        <div>
          <Row>
            <InfoTokenLogo address={address} size={32} />
            <Title id="info-token-name-title">{token.name}</Title>
            <span style={{ fontSize: 20, color: 'var(--colors-textSubtle)' }}>{`(${token.symbol})`}</span>
          </Row>
          <Row style={{ marginTop: 8 }}>
            <span
              style={{ fontSize: 24, fontWeight: 600 }}
              data-testid="token-price"
              data-value={token.priceUSD}
            >{`$${formatAmount(token.priceUSD, { notation: 'standard' })}`}</span>
            <Percent value={token.priceUSDChange} />
          </Row>
        </div>
        <Row>
          <LinkButton href={addLiquidityPath(shortName, address)}>Add V3 Liquidity</LinkButton>
          <LinkButton href={tradeTokenPath(shortName, address)}>Trade</LinkButton>
        </Row>
      </TitleRow>
      {token.tvlUSD <= 0 && <Card style={{ marginBottom: 16, color: 'var(--colors-warning)' }}>TVL is currently too low to represent the data correctly</Card>}
      <FiguresAndChart>
        <Card>
          <FigureBlock label="TVL" testId="token-tvl">
            {formatDollarAmount(token.tvlUSD)} <Percent value={token.tvlUSDChange} />
          </FigureBlock>
          <FigureBlock label="Volume 24H" testId="token-volume">
            <span data-value={token.volumeUSD}>{formatDollarAmount(token.volumeUSD)}</span> <Percent value={token.volumeUSDChange} />
          </FigureBlock>
          <FigureBlock label="Volume 7D">{formatDollarAmount(token.volumeUSDWeek)}</FigureBlock>
          <FigureBlock label="Transactions 24H" testId="token-tx-count">
            <span data-value={token.txCount}>{formatAmount(token.txCount, { isInteger: true })}</span>
          </FigureBlock>
        </Card>
        <TokenCharts address={address} priceUSD={token.priceUSD} />
      </FiguresAndChart>
      <SectionHeading>Pairs</SectionHeading>
      <PoolTable pools={poolList} />
      <SectionHeading>Transactions</SectionHeading>
      {transactions ? <TransactionTable transactions={transactions} /> : <Loader label="Loading transactions" />}
    </InfoPageLayout>
  )
}
