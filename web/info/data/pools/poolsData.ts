import { getDeltaTimestamps } from '../blocks/deltaTimestamps'
import { fetchPastBlocks } from '../blocks/pastBlocks'
import { fetchNativePriceFallback } from '../dexscreener/nativePrice'
import { decimal, list, record } from '../graphql/answer'
import { gqlAddressList, gqlBlockArgument } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, nowSeconds, type InfoSource } from '../source'
import { computePoolData, parsePoolList, type PoolData, type PoolFields } from './poolData'

const TOKEN_FIELDS = `id
      symbol
      name
      decimals
      derivedETH`

export const poolsQuery = (addresses: readonly string[], block: number | undefined): string => `query pools {
  pools(where: { id_in: ${gqlAddressList(addresses)} }${gqlBlockArgument(block)}, orderBy: totalValueLockedUSD, orderDirection: desc) {
    id
    feeTier
    liquidity
    sqrtPrice
    tick
    token0 {
      ${TOKEN_FIELDS}
    }
    token1 {
      ${TOKEN_FIELDS}
    }
    token0Price
    token1Price
    volumeUSD
    volumeToken0
    volumeToken1
    txCount
    totalValueLockedToken0
    totalValueLockedToken1
    totalValueLockedUSD
    feesUSD
    protocolFeesUSD
  }
  bundles(where: { id: "1" }) {
    ethPriceUSD
  }
}`

/** The bundle's native price, 0 when the indexer has none. */
export function bundlePrice(data: Record<string, unknown>): number {
  const bundles = list(data.bundles, 'bundles')
  return bundles.length === 0 ? 0 : decimal(record(bundles[0], 'bundle').ethPriceUSD, 'ethPriceUSD')
}

/** Pool data of the given addresses, keyed by address; pools the indexer does not know are left out. */
export async function fetchPoolsData(source: InfoSource, addresses: readonly string[]): Promise<Record<string, PoolData> | undefined> {
  if (addresses.length === 0) return {}
  try {
    const [oneDayTs, twoDayTs, weekTs] = getDeltaTimestamps(nowSeconds(source))
    const blocks = await fetchPastBlocks(source, [oneDayTs, twoDayTs, weekTs])
    const read = async (block: number | undefined): Promise<[Map<string, PoolFields>, number]> => {
      const data = await subgraphQuery(source, poolsQuery(addresses, block))
      return [parsePoolList(source, data.pools), bundlePrice(data)]
    }
    const none = (): Promise<[Map<string, PoolFields>, number]> => Promise.resolve([new Map(), 0])
    const [[now, bundleNow], [oneDay], [twoDay], [week]] = await Promise.all([
      read(undefined),
      ...blocks.map((b) => (b === undefined ? none() : read(b))),
    ])
    const nativePrice = bundleNow !== 0 ? bundleNow : await fetchNativePriceFallback(source)
    const result: Record<string, PoolData> = {}
    for (const [poolAddress, current] of now) {
      result[poolAddress] = computePoolData(current, nativePrice, oneDay.get(poolAddress), twoDay.get(poolAddress), week.get(poolAddress))
    }
    return result
  } catch (error) {
    logFailure(source, 'Failed to fetch pool data', error)
    return undefined
  }
}

export async function fetchPoolData(source: InfoSource, poolAddress: string): Promise<PoolData | undefined> {
  const pools = await fetchPoolsData(source, [poolAddress])
  return pools?.[poolAddress.toLowerCase()]
}
