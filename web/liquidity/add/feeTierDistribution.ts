import { FeeAmount } from '../../exchange'

export interface FeeTierPoolRecord {
  feeTier: string
  totalValueLockedToken0: string
  totalValueLockedToken1: string
}

export interface FeeTierDistributionAnswer {
  _meta?: { block?: { number?: number | string } }
  asToken0?: FeeTierPoolRecord[]
  asToken1?: FeeTierPoolRecord[]
}

export interface FeeTierDistribution {
  /** Share of the pair's locked value per tier (0 to 1), undefined for a tier without a pool. */
  distributions?: Record<FeeAmount, number | undefined>
  largestUsageFeeTier?: FeeAmount
}

/** Answers more than this many blocks behind the chain are too old to steer the default tier. */
export const MAX_DATA_BLOCK_AGE = 20

const TIERS = [FeeAmount.LOWEST, FeeAmount.LOW, FeeAmount.MEDIUM, FeeAmount.HIGH]

/**
 * Shares of locked value per fee tier from both orientations of the pair, and the
 * most used tier (the higher fee on equal shares). Stale or malformed answers give nothing.
 */
export function computeFeeTierDistribution(answer: FeeTierDistributionAnswer | undefined, currentBlock: number | undefined): FeeTierDistribution {
  const dataBlock = Number(answer?._meta?.block?.number)
  if (!answer || !currentBlock || !Number.isFinite(dataBlock) || currentBlock - dataBlock > MAX_DATA_BLOCK_AGE) return {}
  const all = [...(Array.isArray(answer.asToken0) ? answer.asToken0 : []), ...(Array.isArray(answer.asToken1) ? answer.asToken1 : [])]
  const perTier = new Map<number, [number, number]>()
  for (const pool of all) {
    const tier = Number(pool?.feeTier)
    if (!TIERS.includes(tier)) continue
    const [tvl0, tvl1] = perTier.get(tier) ?? [0, 0]
    perTier.set(tier, [tvl0 + (Number(pool.totalValueLockedToken0) || 0), tvl1 + (Number(pool.totalValueLockedToken1) || 0)])
  }
  let total0 = 0
  let total1 = 0
  for (const [tvl0, tvl1] of perTier.values()) {
    total0 += tvl0
    total1 += tvl1
  }
  const distributions = {} as Record<FeeAmount, number | undefined>
  for (const tier of TIERS) {
    const sums = perTier.get(tier)
    if (!sums) {
      distributions[tier] = undefined
      continue
    }
    const share = (sums[0] + sums[1]) / (total0 + total1)
    distributions[tier] = Number.isNaN(share) ? 0 : share
  }
  let largestUsageFeeTier: FeeAmount | undefined
  for (const tier of TIERS) {
    const share = distributions[tier]
    if (!share) continue
    // ascending tiers: an equal share later in the list is the higher fee and wins
    if (largestUsageFeeTier === undefined || share >= (distributions[largestUsageFeeTier] ?? 0)) largestUsageFeeTier = tier
  }
  return { distributions, largestUsageFeeTier }
}
