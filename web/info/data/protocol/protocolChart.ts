import { fillMissingDays } from '../chart/fillDays'
import { EARLIEST_CHART_DATE } from '../constants'
import { decimal, integer, list, record } from '../graphql/answer'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, nowSeconds, type InfoSource } from '../source'

export interface ProtocolChartDay {
  date: number
  volumeUSD: number
  tvlUSD: number
}

export const PROTOCOL_CHART_QUERY = `query velkorDayDatas {
  velkorDayDatas(first: 1000, skip: 0, where: { date_gt: ${EARLIEST_CHART_DATE} }, orderBy: date, orderDirection: asc) {
    id
    date
    volumeUSD
    tvlUSD
  }
}`

export function parseProtocolDays(data: Record<string, unknown>): ProtocolChartDay[] {
  return list(data.velkorDayDatas, 'velkorDayDatas').map((raw) => {
    const d = record(raw, 'day')
    return { date: integer(d.date, 'date'), volumeUSD: decimal(d.volumeUSD, 'volumeUSD'), tvlUSD: decimal(d.tvlUSD, 'tvlUSD') }
  })
}

export const fillProtocolDays = (days: readonly ProtocolChartDay[], now: number): ProtocolChartDay[] =>
  fillMissingDays(days, now, (date, previous) => ({ date, volumeUSD: 0, tvlUSD: previous.tvlUSD }))

export async function fetchProtocolChartData(source: InfoSource): Promise<ProtocolChartDay[] | undefined> {
  try {
    return fillProtocolDays(parseProtocolDays(await subgraphQuery(source, PROTOCOL_CHART_QUERY)), nowSeconds(source))
  } catch (error) {
    logFailure(source, 'Failed to fetch protocol chart data', error)
    return undefined
  }
}
