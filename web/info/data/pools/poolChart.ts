import { fillMissingDays } from '../chart/fillDays'
import { EARLIEST_CHART_DATE } from '../constants'
import { decimal, integer, list, record } from '../graphql/answer'
import { gqlAddress, gqlInteger } from '../graphql/literals'
import { readPages } from '../graphql/pages'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, nowSeconds, type InfoSource } from '../source'

export interface PoolChartDay {
  date: number
  volumeUSD: number
  totalValueLockedUSD: number
  feesUSD: number
}

const PAGE_SIZE = 1000

export const poolChartQuery = (pool: string, skip: number): string => `query poolDayDatas {
  poolDayDatas(first: ${PAGE_SIZE}, skip: ${gqlInteger(skip)}, where: { pool: ${gqlAddress(pool)}, date_gt: ${EARLIEST_CHART_DATE} }, orderBy: date, orderDirection: asc) {
    date
    volumeUSD
    tvlUSD
    feesUSD
    protocolFeesUSD
    pool {
      feeTier
    }
  }
}`

/**
 * A day of a pool. The locked value leaves out the fee share of the day's volume, at the
 * pool's fee as a fraction (the tier is in hundredths of a basis point), so the figure
 * matches the pool's locked value elsewhere and never turns negative on a busy day.
 */
export function parsePoolDay(raw: unknown): PoolChartDay {
  const d = record(raw, 'pool day')
  const volumeUSD = decimal(d.volumeUSD, 'volumeUSD')
  const feeTier = integer(record(d.pool, 'pool').feeTier, 'feeTier')
  return {
    date: integer(d.date, 'date'),
    volumeUSD,
    totalValueLockedUSD: decimal(d.tvlUSD, 'tvlUSD') - (volumeUSD * feeTier) / 1_000_000,
    feesUSD: decimal(d.feesUSD, 'feesUSD') - decimal(d.protocolFeesUSD, 'protocolFeesUSD'),
  }
}

export const fillPoolDays = (days: readonly PoolChartDay[], now: number): PoolChartDay[] =>
  fillMissingDays(days, now, (date, previous) => ({ date, volumeUSD: 0, totalValueLockedUSD: previous.totalValueLockedUSD, feesUSD: 0 }))

export async function fetchPoolChartData(source: InfoSource, pool: string): Promise<PoolChartDay[] | undefined> {
  try {
    const days = await readPages(PAGE_SIZE, async (skip) =>
      list((await subgraphQuery(source, poolChartQuery(pool, skip))).poolDayDatas, 'poolDayDatas').map(parsePoolDay),
    )
    return fillPoolDays(days, nowSeconds(source))
  } catch (error) {
    logFailure(source, 'Failed to fetch pool chart data', error)
    return undefined
  }
}
