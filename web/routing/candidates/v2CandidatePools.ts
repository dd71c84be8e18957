import type { ReadClient } from '../chain/createReadClient'
import createDebug from 'debug'

import {
  PoolType,
  formatPrice,
  getTokenPrice,
  getV2PairAddress,
  tryParseAmount,
  type Currency,
  type CurrencyAmount,
  type Token,
  type V2Pool,
} from '../../exchange'
import { poolSelectorConfigFor } from '../config/constants'
import { requireRoutingSettings } from '../config/settings'
import type { CandidatePool } from '../types'
import { getCheckAgainstBaseTokens, getPairCombinations } from './pairCombinations'
import { getV2PoolsOnChain } from './onchainPools'
import { selectPools } from './poolSelection'
import { getTokenUsdPrices, type FetchLike } from './tokenPrices'

const log = createDebug('routing:v2Candidates')
const ON_CHAIN_TIME_LIMIT_MS = 8_000

export interface V2CandidateParams {
  currencyA?: Currency
  currencyB?: Currency
  client?: ReadClient
  blockNumber?: bigint
  fetchImpl?: FetchLike
}

function reserveUsd(reserve: CurrencyAmount<Token>, other: CurrencyAmount<Token>, pool: V2Pool, prices: Map<string, number>): number {
  if (reserve.quotient === 0n) return 0
  const amount = Number(reserve.toExact())
  const own = prices.get(reserve.currency.address.toLowerCase())
  if (own !== undefined) return amount * own
  const otherPrice = prices.get(other.currency.address.toLowerCase())
  if (otherPrice !== undefined) {
    const inOther = Number(formatPrice(getTokenPrice(pool, reserve.currency, other.currency), 6))
    return Number.isFinite(inOther) ? amount * inOther * otherPrice : 0
  }
  return 0
}

/** Reserves of every pair combination from the chain, valued in dollars with the price API (zero TVL when it fails). */
export async function getV2PoolsWithTvlOnChain({ currencyA, currencyB, client, blockNumber, fetchImpl }: V2CandidateParams): Promise<CandidatePool[]> {
  const pairs = getPairCombinations(currencyA, currencyB)
  const chainId = currencyA!.chainId
  const [pools, prices] = await Promise.all([
    getV2PoolsOnChain(pairs, { client, blockNumber }, chainId).catch(() => {
      throw new Error('Failed to get v2 candidate pools')
    }),
    getTokenUsdPrices(getCheckAgainstBaseTokens(currencyA, currencyB), fetchImpl).catch(() => null),
  ])
  if (!prices) {
    log('Failed to get base token prices, returning pools with zero TVL')
    return pools.map((pool) => ({ ...pool, tvlUSD: 0n }))
  }
  return pools.map((pool) => {
    const usd = reserveUsd(pool.reserve0, pool.reserve1, pool, prices) + reserveUsd(pool.reserve1, pool.reserve0, pool, prices)
    return { ...pool, tvlUSD: BigInt(Math.floor(Number.isFinite(usd) ? usd : 0)) }
  })
}

/** The classic-pair subgraph as a second source: reserves and dollar value of the same pairs. */
export async function getV2PoolsFromSubgraph({ currencyA, currencyB, fetchImpl }: V2CandidateParams): Promise<CandidatePool[]> {
  const chainId = currencyA!.chainId
  const endpoint = requireRoutingSettings(chainId).subgraphV2
  if (!endpoint) throw new Error('No classic-pair subgraph configured')
  const pairs = getPairCombinations(currencyA, currencyB).map(([a, b]) => {
    const [token0, token1] = a.sortsBefore(b) ? [a, b] : [b, a]
    return { token0, token1, address: getV2PairAddress(token0, token1) }
  })
  const query = 'query pools($ids: [ID!]) { pairs(where: { id_in: $ids }, first: 1000) { id reserve0 reserve1 reserveUSD } }'
  const doFetch = (fetchImpl ?? (fetch as unknown as FetchLike)) as (url: string, init: unknown) => ReturnType<FetchLike>
  const response = await doFetch(endpoint, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query, variables: { ids: pairs.map((p) => p.address.toLowerCase()) } }),
  })
  if (!response.ok) throw new Error(`Subgraph answered ${response.status}`)
  const body = (await response.json()) as { data?: { pairs?: { id: string; reserve0: string; reserve1: string; reserveUSD: string }[] } }
  const byId = new Map((body.data?.pairs ?? []).map((p) => [p.id.toLowerCase(), p]))
  const pools: CandidatePool[] = []
  for (const { token0, token1, address } of pairs) {
    const found = byId.get(address.toLowerCase())
    if (!found) continue
    const reserve0 = tryParseAmount(found.reserve0, token0)
    const reserve1 = tryParseAmount(found.reserve1, token1)
    const usd = Math.floor(Number(found.reserveUSD))
    if (!reserve0 || !reserve1 || !Number.isFinite(usd)) continue
    pools.push({ type: PoolType.V2, reserve0, reserve1, address, tvlUSD: BigInt(usd) } as CandidatePool)
  }
  return pools
}

function withTimeLimit<T>(promise: Promise<T>, ms: number): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined
  const limit = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`Timed out after ${ms} ms`)), ms)
  })
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer))
}

/** V2 candidates: chain with TVL first (8-second limit), the subgraph second, then selection with the V2 settings. */
export async function getV2CandidatePools(params: V2CandidateParams): Promise<CandidatePool[]> {
  const { currencyA, currencyB } = params
  if (!currencyA || !currencyB) return []
  let pools: CandidatePool[] = []
  try {
    pools = await withTimeLimit(getV2PoolsWithTvlOnChain(params), ON_CHAIN_TIME_LIMIT_MS)
  } catch (first) {
    try {
      pools = await getV2PoolsFromSubgraph(params)
    } catch (second) {
      console.warn('All V2 pool providers failed:', first, second)
      return []
    }
  }
  const settings = requireRoutingSettings(currencyA.chainId)
  return selectPools(
    currencyA.wrapped,
    currencyB.wrapped,
    pools,
    poolSelectorConfigFor(currencyA.chainId, PoolType.V2),
    settings.baseTokens,
    settings.wrappedNative,
  )
}
