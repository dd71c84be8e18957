import Link from 'next/link'
import { useMemo, useState } from 'react'
import { useTheme } from 'styled-components'
import { CHAIN_SHORT_NAMES } from '../../frame/chains/shortNames'
import { feeTierPercent, formatAmount, formatDollarAmount, INFO_CHAIN_ID, type PoolData } from '../data'
import { useChartHover } from '../charts/useChartHover'
import { ChartHeader, utcDateLabel } from '../charts/ChartHeader'
import { BarChart, LineChart, LiquidityDepthChart } from '../charts/lazyCharts'
import { usePoolChartData, usePoolData, usePoolTickData, usePoolTransactions } from '../hooks/useInfoQueries'
import { InfoPageLayout } from '../layout/InfoPageLayout'
import { addLiquidityPath, tokenDetailPath, tradePairPath } from '../links'
import { useScrollToTop } from '../overview/useScrollToTop'
import { TransactionTable } from '../table/TransactionTable'
import { Unavailable } from '../table/TableParts'
import { InfoPairLogo, InfoTokenLogo } from '../ui/InfoLogo'
import { Percent } from '../ui/Percent'
import { Card, FeeTierTag, LinkButton, Loader, Row, SectionHeading, TabButton } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { Breadcrumb, FigureBlock, FiguresAndChart, Title, TitleRow } from './DetailParts'
import { seriesOf } from './chartSeries'
import { pairPriceTexts } from './pairPrices'

type Tab = 'Volume' | 'Liquidity' | 'Fees' | 'TVL'
const TABS: Tab[] = ['Volume', 'Liquidity', 'Fees', 'TVL']
const PRIMARY = { dark: '#ffffff', light: '#000000' }

function PoolCharts({ pool }: { pool: PoolData }) {
  const [tab, setTab] = useState<Tab>('Volume')
  const theme = useTheme()
  const { hoverValue, hoverDate, handlers: hover, reset } = useChartHover()
  const days = usePoolChartData(pool.address)
  const ticks = usePoolTickData(pool.address)
  const volume = useMemo(() => seriesOf(days, (d) => d.volumeUSD), [days])
  const fees = useMemo(() => seriesOf(days, (d) => d.feesUSD), [days])
  const tvl = useMemo(() => seriesOf(days, (d) => d.totalValueLockedUSD), [days])
  const series = tab === 'Volume' ? volume : tab === 'Fees' ? fees : tvl
  const now = Math.floor(Date.now() / 1000)
  // the page's own text colour is the theme's primary colour
  const colour = theme.isDark ? PRIMARY.dark : PRIMARY.light
  const choose = (next: Tab) => {
    setTab(next)
    reset()
  }
  return (
    <Card data-testid="pool-chart-card">
      <Row style={{ justifyContent: 'space-between', flexWrap: 'wrap' }}>
        {tab !== 'Liquidity' ? <ChartHeader value={hoverValue ?? series[series.length - 1]?.value} dateLabel={utcDateLabel(hoverDate, now)} /> : <span />}
        <Row $gap={4}>
          {TABS.map((t) => (
            <TabButton key={t} type="button" $active={tab === t} onClick={() => choose(t)}>
              {t}
            </TabButton>
          ))}
        </Row>
      </Row>
      {tab === 'Liquidity' &&
        (ticks.data === null ? <Unavailable text="Chart data unavailable" /> : <LiquidityDepthChart ticks={ticks.data} pool={pool} refetch={ticks.refetch} />)}
      {tab !== 'Liquidity' && days === null && <Unavailable text="Chart data unavailable" />}
      {tab !== 'Liquidity' &&
        days !== null &&
        (tab === 'TVL' ? <LineChart data={tvl} color={colour} {...hover} /> : <BarChart data={series} color={colour} {...hover} />)}
    </Card>
  )
}

/** One pair in depth: prices, locked amounts, figures, charts and transactions. */
export function PoolPage({ address }: { address: string }) {
  useScrollToTop(address)
  const chain = useChainSegment()
  const shortName = CHAIN_SHORT_NAMES[INFO_CHAIN_ID as keyof typeof CHAIN_SHORT_NAMES]
  const pool = usePoolData(address)
  const transactions = usePoolTransactions(address)
  // a failed or unknown pool keeps the spinner
  if (!pool) {
    return (
      <InfoPageLayout>
        <Loader label="Loading pair" />
      </InfoPageLayout>
    )
  }
  const name = `${pool.token0.symbol} / ${pool.token1.symbol}`
  const [price0Text, price1Text] = pairPriceTexts(pool)
  return (
    <InfoPageLayout>
      <Breadcrumb
        chain={chain}
        list="Pairs"
        listPath="/pairs"
        current={
          <>
            {name}
            <FeeTierTag>{feeTierPercent(pool.feeTier)}</FeeTierTag>
          </>
        }
        explorerAddress={address}
      />
      <TitleRow>
        <div>
          <Row>
            <InfoPairLogo address0={pool.token0.address} address1={pool.token1.address} size={32} />
            <Title id="info-pool-pair-title">
              {name}
              <FeeTierTag>{feeTierPercent(pool.feeTier)}</FeeTierTag>
            </Title>
          </Row>
          <Row $wrap style={{ marginTop: 8 }}>
            <Link href={tokenDetailPath(chain, pool.token0.address)} style={{ whiteSpace: 'pre' }} data-testid="pair-price0">
              {price0Text}
            </Link>
            <Link href={tokenDetailPath(chain, pool.token1.address)} style={{ whiteSpace: 'pre' }} data-testid="pair-price1">
              {price1Text}
            </Link>
          </Row>
        </div>
        <Row>
          <LinkButton href={addLiquidityPath(shortName, pool.token0.address, pool.token1.address)}>Add V3 Liquidity</LinkButton>
          <LinkButton href={tradePairPath(shortName, pool.token0.address, pool.token1.address)}>Trade</LinkButton>
        </Row>
      </TitleRow>
      <FiguresAndChart>
        <Card>
          <FigureBlock label="Total Tokens Locked">
            <div style={{ fontSize: 16 }}>
              {[
                [pool.token0, pool.tvlToken0],
                [pool.token1, pool.tvlToken1],
              ].map(([token, amount]) => {
                const t = token as PoolData['token0']
                return (
                  <Row key={t.address} style={{ justifyContent: 'space-between' }}>
                    <Row>
                      <InfoTokenLogo address={t.address} size={20} />
                      {t.symbol}
                    </Row>
                    <span>{formatAmount(amount as number)}</span>
                  </Row>
                )
              })}
            </div>
          </FigureBlock>
          <FigureBlock label="TVL" testId="pool-tvl">
            <span data-value={pool.tvlUSD}>{formatDollarAmount(pool.tvlUSD)}</span> <Percent value={pool.tvlUSDChange} />
          </FigureBlock>
          <FigureBlock label="Volume 24H" testId="pool-volume">
            <span data-value={pool.volumeUSD}>{formatDollarAmount(pool.volumeUSD)}</span> <Percent value={pool.volumeUSDChange} />
          </FigureBlock>
          <FigureBlock label="Fees 24H" testId="pool-fees">
            {formatDollarAmount(pool.feeUSD)}
          </FigureBlock>
        </Card>
        <PoolCharts pool={pool} />
      </FiguresAndChart>
      <SectionHeading>Transactions</SectionHeading>
      {transactions ? <TransactionTable transactions={transactions} /> : <Loader label="Loading transactions" />}
    </InfoPageLayout>
  )
}
