import { fillMissingDays } from '../chart/fillDays'
import { EARLIEST_CHART_DATE } from '../constants'
import { decimal, integer, list, record } from '../graphql/answer'
import { gqlAddress, gqlInteger } from '../graphql/literals'
import { readPages } from '../graphql/pages'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, nowSeconds, type InfoSource } from '../source'

export interface TokenChartDay {
  date: number
  volumeUSD: number
  totalValueLockedUSD: number
}

const PAGE_SIZE = 1000

export const tokenChartQuery = (token: string, skip: number): string => `query tokenDayDatas {
  tokenDayDatas(first: ${PAGE_SIZE}, skip: ${gqlInteger(skip)}, where: { token: ${gqlAddress(token)}, date_gt: ${EARLIEST_CHART_DATE} }, orderBy: date, orderDirection: asc) {
    date
    volumeUSD
    totalValueLockedUSD
  }
}`

export function parseTokenDay(raw: unknown): TokenChartDay {
  const d = record(raw, 'token day')
  return {
    date: integer(d.date, 'date'),
    volumeUSD: decimal(d.volumeUSD, 'volumeUSD'),
    totalValueLockedUSD: decimal(d.totalValueLockedUSD, 'totalValueLockedUSD'),
  }
}

export async function fetchTokenChartData(source: InfoSource, token: string): Promise<TokenChartDay[] | undefined> {
  try {
    const days = await readPages(PAGE_SIZE, async (skip) =>
      list((await subgraphQuery(source, tokenChartQuery(token, skip))).tokenDayDatas, 'tokenDayDatas').map(parseTokenDay),
    )
    return fillMissingDays(days, nowSeconds(source), (date, previous) => ({ date, volumeUSD: 0, totalValueLockedUSD: previous.totalValueLockedUSD }))
  } catch (error) {
    logFailure(source, 'Failed to fetch token chart data', error)
    return undefined
  }
}
