import { fetchReferenceBlocks } from '../blocks/pastBlocks'
import { readAtBlocks } from '../blocks/pastStates'
import { percentChange, protocolPeriodFigure } from '../changes'
import { decimal, list, record } from '../graphql/answer'
import { gqlBlockArgument } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'

export interface ProtocolData {
  volumeUSD: number
  volumeUSDChange: number
  tvlUSD: number
  tvlUSDChange: number
  feesUSD: number
  feeChange: number
  txCount: number
  txCountChange: number
}

export interface FactoryTotals {
  txCount: number
  totalVolumeUSD: number
  totalFeesUSD: number
  totalValueLockedUSD: number
  totalProtocolFeesUSD: number
}

export const protocolQuery = (block: number | undefined): string =>
  `query overview {\n  factories(first: 1${gqlBlockArgument(block)}) {\n    txCount\n    totalVolumeUSD\n    totalFeesUSD\n    totalValueLockedUSD\n    totalProtocolFeesUSD\n  }\n}`

/** The factory's totals, or undefined when the indexer had no factory then. */
export function parseFactory(data: Record<string, unknown>): FactoryTotals | undefined {
  const factories = list(data.factories, 'factories')
  if (factories.length === 0) return undefined
  const f = record(factories[0], 'factory')
  return {
    txCount: decimal(f.txCount, 'txCount'),
    totalVolumeUSD: decimal(f.totalVolumeUSD, 'totalVolumeUSD'),
    totalFeesUSD: decimal(f.totalFeesUSD, 'totalFeesUSD'),
    totalValueLockedUSD: decimal(f.totalValueLockedUSD, 'totalValueLockedUSD'),
    totalProtocolFeesUSD: decimal(f.totalProtocolFeesUSD, 'totalProtocolFeesUSD'),
  }
}

const netFees = (f: FactoryTotals) => f.totalFeesUSD - f.totalProtocolFeesUSD

/** The overview's figures from the factory totals now, one day ago and two days ago. */
export function computeProtocolData(now: FactoryTotals, oneDay?: FactoryTotals, twoDay?: FactoryTotals): ProtocolData {
  const [volumeUSD, volumeUSDChange] = protocolPeriodFigure(now.totalVolumeUSD, oneDay?.totalVolumeUSD, twoDay?.totalVolumeUSD)
  const [txCount, txCountChange] = protocolPeriodFigure(now.txCount, oneDay?.txCount, twoDay?.txCount)
  const [feesUSD, feeChange] = protocolPeriodFigure(netFees(now), oneDay && netFees(oneDay), twoDay && netFees(twoDay))
  return {
    volumeUSD,
    volumeUSDChange,
    tvlUSD: now.totalValueLockedUSD,
    tvlUSDChange: percentChange(now.totalValueLockedUSD, oneDay?.totalValueLockedUSD),
    feesUSD,
    feeChange,
    txCount,
    txCountChange,
  }
}

/** The overview's figures; undefined when the indexer fails or knows no factory. */
export async function fetchProtocolData(source: InfoSource): Promise<ProtocolData | undefined> {
  try {
    const read = async (block: number | undefined) => parseFactory(await subgraphQuery(source, protocolQuery(block)))
    // the week-old block is not needed here, but asking for the same three as the tables lets them share one look-up
    const blocks = fetchReferenceBlocks(source).then(([oneDay, twoDays]) => [oneDay, twoDays])
    // a missing past block is not asked for at all: it is simply a missing past state
    const [now, oneDay, twoDay] = await readAtBlocks(read, blocks, undefined)
    return now ? computeProtocolData(now, oneDay, twoDay) : undefined
  } catch (error) {
    logFailure(source, 'Failed to fetch protocol data', error)
    return undefined
  }
}
