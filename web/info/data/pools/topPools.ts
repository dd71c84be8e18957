import type { PoolData } from './poolData'
import { fetchPoolsData } from './poolsData'
import { TOP_LIST_SIZE } from '../constants'
import { address, list, record } from '../graphql/answer'
import { gqlAddress } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { isHiddenPool, logFailure, type InfoSource } from '../source'

export const TOP_POOLS_QUERY = `query topPools {
  pools(first: ${TOP_LIST_SIZE}, orderBy: totalValueLockedUSD, orderDirection: desc) {
    id
  }
}`

export const poolsForTokenQuery = (token: string): string => {
  const literal = gqlAddress(token)
  return `query topPools {
  asToken0: pools(first: 200, orderBy: totalValueLockedUSD, orderDirection: desc, where: { token0: ${literal} }) {
    id
  }
  asToken1: pools(first: 200, orderBy: totalValueLockedUSD, orderDirection: desc, where: { token1: ${literal} }) {
    id
  }
}`
}

const ids = (value: unknown, what: string) => list(value, what).map((raw) => address(record(raw, what).id, `${what} id`))

/** Addresses of the most valuable pools that the deployment does not hide. */
export async function fetchTopPoolAddresses(source: InfoSource): Promise<string[] | undefined> {
  try {
    const hidden = isHiddenPool(source)
    return ids((await subgraphQuery(source, TOP_POOLS_QUERY)).pools, 'pools').filter((a) => !hidden(a))
  } catch (error) {
    logFailure(source, 'Failed to fetch top pools', error)
    return undefined
  }
}

/** Addresses of the pools holding the token on either side. */
export async function fetchPoolsForToken(source: InfoSource, token: string): Promise<string[] | undefined> {
  try {
    const data = await subgraphQuery(source, poolsForTokenQuery(token))
    return [...ids(data.asToken0, 'asToken0'), ...ids(data.asToken1, 'asToken1')]
  } catch (error) {
    logFailure(source, 'Failed to fetch pools for token', error)
    return undefined
  }
}

/** Pool data of the top pools, most valuable first. */
export async function fetchTopPoolsData(source: InfoSource): Promise<PoolData[] | undefined> {
  const addresses = await fetchTopPoolAddresses(source)
  if (!addresses) return undefined
  const pools = await fetchPoolsData(source, addresses)
  return pools && addresses.flatMap((a) => pools[a] ?? [])
}
