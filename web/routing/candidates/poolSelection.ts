import { involvesCurrency, getOutputCurrency, type Currency, type Token } from '../../exchange'
import type { PoolSelectionSettings } from '../config/constants'
import type { CandidatePool } from '../types'

type WithTvl = CandidatePool & { tvlUSD?: bigint }

function byTvlDesc(a: WithTvl, b: WithTvl): number {
  const ta = a.tvlUSD ?? 0n
  const tb = b.tvlUSD ?? 0n
  return ta === tb ? 0 : ta > tb ? -1 : 1
}

function involvesBoth(pool: CandidatePool, a: Currency, b: Currency): boolean {
  return involvesCurrency(pool, a) && involvesCurrency(pool, b)
}

/**
 * Chooses the candidate pools a search will see, from pools ranked by TVL:
 * pools with the bases, direct pools, the native pools, the overall top,
 * pools of each token, and second hops from what was chosen. Each step
 * skips pools an earlier step took; the second-hop steps may repeat a pool.
 */
export function selectPools(
  tokenA: Token | undefined,
  tokenB: Token | undefined,
  pools: CandidatePool[],
  config: PoolSelectionSettings,
  baseTokens: Token[],
  wrappedNative?: Token,
): CandidatePool[] {
  if (!tokenA || !tokenB || pools.length === 0) return []
  const sorted = [...pools].sort(byTvlDesc)
  const selected = new Set<CandidatePool>()
  const notSelected = (pool: CandidatePool) => !selected.has(pool)
  const take = (list: CandidatePool[]) => {
    for (const pool of list) selected.add(pool)
    return list
  }

  const withEachBase = (token: Token, skipSelected: boolean) =>
    baseTokens
      .flatMap((base) => sorted.filter((p) => (!skipSelected || notSelected(p)) && involvesBoth(p, base, token)).slice(0, config.topNWithEachBaseToken))
      .sort(byTvlDesc)
      .slice(0, config.topNWithBaseToken)

  const baseIn = take(withEachBase(tokenA, false))
  const baseOut = take(withEachBase(tokenB, true))
  const direct = take(sorted.filter((p) => notSelected(p) && involvesBoth(p, tokenA, tokenB)).slice(0, config.topNDirectSwaps))

  const native: CandidatePool[] = []
  if (wrappedNative) {
    for (const token of [tokenA, tokenB]) {
      const pool = sorted.find((p) => involvesBoth(p, wrappedNative, token))
      if (pool && notSelected(pool)) native.push(...take([pool]))
    }
  }

  const topByTvl = take(sorted.slice(0, config.topN).filter(notSelected))
  const tokenIn = take(sorted.filter((p) => notSelected(p) && involvesCurrency(p, tokenA)).slice(0, config.topNTokenInOut))
  const tokenOut = take(sorted.filter((p) => notSelected(p) && involvesCurrency(p, tokenB)).slice(0, config.topNTokenInOut))

  const secondHops = (from: Token, firstHops: CandidatePool[]) => {
    const found = firstHops.flatMap((pool) => {
      const other = getOutputCurrency(pool, from)
      return sorted.filter((p) => notSelected(p) && involvesCurrency(p, other)).slice(0, config.topNSecondHop)
    })
    return found.sort(byTvlDesc).slice(0, config.topNSecondHop)
  }
  // Both second-hop searches see the same selection, so they may pick the same pool.
  const secondFromA = secondHops(tokenA, [...tokenIn, ...baseIn])
  const secondFromB = secondHops(tokenB, [...tokenOut, ...baseOut])

  return [...baseIn, ...baseOut, ...direct, ...native, ...topByTvl, ...tokenIn, ...tokenOut, ...secondFromA, ...secondFromB].map(
    ({ tvlUSD, ...pool }) => pool as CandidatePool,
  )
}
