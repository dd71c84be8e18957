import { useMemo, useState } from 'react'
import styled from 'styled-components'
import { groupVolume, type ProtocolChartDay, type VolumeWindow } from '../data'
import { rangeLabel } from '../charts/chartDates'
import { ChartHeader, utcDateLabel } from '../charts/ChartHeader'
import { BarChart, ChartPlaceholder, LineChart } from '../charts/lazyCharts'
import { Unavailable } from '../table/TableParts'
import { Card, TabButton } from '../ui/primitives'
import { tvlSeries, volumeSeries } from './protocolSeries'

const Pair = styled.div`
  display: grid;
  gap: 16px;
  grid-template-columns: 1fr;
  ${({ theme }) => theme.mediaQueries.lg} {
    grid-template-columns: 1fr 1fr;
  }
`

const WINDOWS: [VolumeWindow, string][] = [
  ['daily', 'D'],
  ['weekly', 'W'],
  ['monthly', 'M'],
]

const TVL_COLOUR = '#31D0AA'
const VOLUME_COLOUR = '#1FC7D4'

/**
 * The overview's TVL line and volume bars, side by side. The chart library is large: it is
 * loaded only once `figuresSettled` (the overview's figures answered or failed), so its
 * loading and start-up never hold up the first figures.
 */
export function ProtocolCharts({
  days,
  protocolTvl,
  figuresSettled,
}: {
  days: ProtocolChartDay[] | null | undefined
  protocolTvl: number | undefined
  figuresSettled: boolean
}) {
  const now = Math.floor(Date.now() / 1000)
  const [tvlHover, setTvlHover] = useState<number>()
  const [tvlDate, setTvlDate] = useState<number>()
  const [volumeHover, setVolumeHover] = useState<number>()
  const [volumeDate, setVolumeDate] = useState<number>()
  const [window, setWindow] = useState<VolumeWindow>('daily')
  const tvl = useMemo(() => tvlSeries(days ?? []), [days])
  const volume = useMemo(() => volumeSeries(groupVolume(days ?? [], window)), [days, window])
  const latestVolume = days && days.length > 0 ? days[days.length - 1].volumeUSD : undefined
  const volumeLabel = volumeDate === undefined || window === 'daily' ? utcDateLabel(volumeDate, now) : rangeLabel(volumeDate, window, now)
  return (
    <Pair>
      <Card data-testid="overview-tvl-card">
        <ChartHeader title="TVL" value={tvlHover ?? protocolTvl} dateLabel={utcDateLabel(tvlDate, now)} />
        {days === null ? (
          <Unavailable text="Chart data unavailable" />
        ) : !figuresSettled ? (
          <ChartPlaceholder />
        ) : (
          <LineChart data={tvl} color={TVL_COLOUR} setHoverValue={setTvlHover} setHoverDate={setTvlDate} />
        )}
      </Card>
      <Card data-testid="overview-volume-card">
        <div style={{ display: 'flex', justifyContent: 'space-between' }}>
          <ChartHeader title="Volume" value={volumeHover ?? latestVolume} dateLabel={volumeLabel} />
          <div>
            {WINDOWS.map(([w, label]) => (
              <TabButton key={w} type="button" $active={window === w} onClick={() => setWindow(w)}>
                {label}
              </TabButton>
            ))}
          </div>
        </div>
        {days === null ? (
          <Unavailable text="Chart data unavailable" />
        ) : !figuresSettled ? (
          <ChartPlaceholder />
        ) : (
          <BarChart data={volume} color={VOLUME_COLOUR} monthly={window === 'monthly'} setHoverValue={setVolumeHover} setHoverDate={setVolumeDate} />
        )}
      </Card>
    </Pair>
  )
}
