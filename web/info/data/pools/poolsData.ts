import { fetchReferenceBlocks } from '../blocks/pastBlocks'
import { combineStates, readAtBlocks } from '../blocks/pastStates'
import { fetchNativePriceFallback } from '../dexscreener/nativePrice'
import { decimal, list, record } from '../graphql/answer'
import { gqlAddressList, gqlBlockArgument } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'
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
    const blocks = fetchReferenceBlocks(source)
    const read = async (block: number | undefined) => {
      const data = await subgraphQuery(source, poolsQuery(addresses, block))
      return { pools: parsePoolList(source, data.pools), bundle: bundlePrice(data) }
    }
    const states = await readAtBlocks(read, blocks, { pools: new Map<string, PoolFields>(), bundle: 0 })
    const bundleNow = states[0].bundle
    const nativePrice = bundleNow !== 0 ? bundleNow : await fetchNativePriceFallback(source)
    return combineStates(
      states.map((s) => s.pools),
      (current, oneDay, twoDay, oneWeek) => computePoolData(current, nativePrice, oneDay, twoDay, oneWeek),
    )
  } catch (error) {
    logFailure(source, 'Failed to fetch pool data', error)
    return undefined
  }
}

export async function fetchPoolData(source: InfoSource, poolAddress: string): Promise<PoolData | undefined> {
  const pools = await fetchPoolsData(source, [poolAddress])
  return pools?.[poolAddress.toLowerCase()]
}
