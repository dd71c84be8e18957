import { FarmDecimal, toDecimal, ZERO } from './decimal'
import type { Farm } from './types'

export const SECONDS_PER_YEAR = 31_536_000

export interface FarmApr {
  /** Reward APR in percent; null when it is not a finite number (no liquidity). */
  rewardApr: number | null
  /** Trading-fee APR in percent; these farms earn none on top. */
  lpRewardsApr: number
}

/**
 * The farm's yearly reward in USD over its staked value, in percent. Inputs
 * that are not numbers, and zero liquidity, give no APR rather than NaN.
 */
export function getFarmApr(
  _chainId: number,
  poolWeight: unknown,
  rewardPriceUsd: unknown,
  liquidityUsd: unknown,
  _lpAddress: string,
  rewardPerSecond: unknown,
): FarmApr {
  const weight = toDecimal(poolWeight)
  const price = toDecimal(rewardPriceUsd)
  const liquidity = toDecimal(liquidityUsd)
  const perSecond = toDecimal(rewardPerSecond)
  if (!weight || !price || !liquidity || !perSecond || liquidity.isZero()) return { rewardApr: null, lpRewardsApr: 0 }
  const yearlyReward = weight.times(SECONDS_PER_YEAR).times(perSecond)
  return { rewardApr: yearlyReward.times(price).div(liquidity).times(100).toNumber(), lpRewardsApr: 0 }
}

/**
 * USD staked in the farm, or null while its public data are missing: the
 * staked amount in quote tokens at the quote token's price (a token-only
 * farm's stake at the token's price).
 */
export function getFarmLiquidity(farm: Pick<Farm, 'lpTotalInQuoteToken' | 'quoteTokenPriceUsd' | 'tokenPriceUsd' | 'isTokenOnly'>): FarmDecimal | null {
  const staked = toDecimal(farm.lpTotalInQuoteToken)
  const quotePrice = toDecimal(farm.quoteTokenPriceUsd)
  if (!staked || !quotePrice) return null
  if (farm.isTokenOnly) return staked.times(toDecimal(farm.tokenPriceUsd) ?? ZERO)
  return staked.times(quotePrice)
}

/** The reward token's USD price as the APR uses it: 6 significant digits, 0 while there is none. */
export function farmRewardPrice(price: unknown): FarmDecimal {
  const value = toDecimal(price)
  if (!value || value.isNegative()) return ZERO
  return value.isZero() ? ZERO : (value.toSignificantDigits(6) as FarmDecimal)
}

// Built once: a number's locale text with options builds a formatter on every call (each row, each render).
const APR_FORMAT = new Intl.NumberFormat('en-US', { maximumFractionDigits: 2 })

/** The APR as the list shows it; undefined when there is none to show. */
export function getDisplayApr(apr: number | null | undefined): string | undefined {
  if (apr === null || apr === undefined || !Number.isFinite(apr) || apr === 0) return undefined
  if (apr > 1_000_000) return `~${apr.toPrecision(6)}`
  return APR_FORMAT.format(apr)
}

/** The APR and staked value of one listed farm; finished farms get APR 0. */
export function listedFarmFigures(
  farm: Farm,
  options: { chainId: number; isLive: boolean; rewardPriceUsd: unknown; regularZoqPerSecond: unknown },
): { liquidity: FarmDecimal | null; apr: number | null; lpRewardsApr: number } {
  const liquidity = getFarmLiquidity(farm)
  if (!liquidity) return { liquidity, apr: null, lpRewardsApr: 0 }
  if (!options.isLive) return { liquidity, apr: 0, lpRewardsApr: 0 }
  const { rewardApr, lpRewardsApr } = getFarmApr(
    options.chainId,
    farm.poolWeight,
    farmRewardPrice(options.rewardPriceUsd),
    liquidity,
    farm.lpAddress,
    options.regularZoqPerSecond,
  )
  return { liquidity, apr: rewardApr, lpRewardsApr }
}
