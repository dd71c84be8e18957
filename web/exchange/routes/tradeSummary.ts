import { BIPS_BASE } from '../constants'
import type { Currency } from '../currency/baseCurrency'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Fraction } from '../fractions/fraction'
import { Percent } from '../fractions/percent'
import { getMidPrice } from './route'
import { isStablePool, isV2Pool, isV3Pool } from './poolRecords'
import { maximumAmountIn, minimumAmountOut } from './trade'
import { SmartTrade, V1DirectTrade } from './types'

export const ONE_HUNDRED_PERCENT = new Percent(10000n, 10000n)
export const BASE_FEE = new Percent(29n, BIPS_BASE)
export const INPUT_FRACTION_AFTER_FEE = ONE_HUNDRED_PERCENT.subtract(BASE_FEE)
export const ALLOWED_PRICE_IMPACT_LOW = new Percent(100n, BIPS_BASE)
export const ALLOWED_PRICE_IMPACT_MEDIUM = new Percent(300n, BIPS_BASE)
export const ALLOWED_PRICE_IMPACT_HIGH = new Percent(500n, BIPS_BASE)
export const PRICE_IMPACT_WITHOUT_FEE_CONFIRM_MIN = new Percent(1000n, BIPS_BASE)
export const BLOCKED_PRICE_IMPACT_NON_EXPERT = new Percent(1500n, BIPS_BASE)
const V1_FEE = new Percent(1n, 100n)

export enum Field {
  INPUT = 'INPUT',
  OUTPUT = 'OUTPUT',
}

export type AnyTrade = SmartTrade | V1DirectTrade

function isV1Trade(trade: AnyTrade): trade is V1DirectTrade {
  return (trade as V1DirectTrade).isV1 === true
}

export function v3FeeToPercent(fee: number): Percent {
  return new Percent(BigInt(fee), 1_000_000n)
}

export function basisPointsToPercent(basisPoints: number): Percent {
  return new Percent(BigInt(basisPoints), BIPS_BASE)
}

/** [lower, upper] raw bounds of an amount moved by the slippage in basis points (0 to 10000). */
export function calculateSlippageAmount(amount: CurrencyAmount<Currency>, basisPoints: number): [bigint, bigint] {
  if (!Number.isInteger(basisPoints) || basisPoints < 0 || basisPoints > 10000) throw new Error(`Unexpected slippage value: ${basisPoints}`)
  const bps = BigInt(basisPoints)
  return [(amount.quotient * (BIPS_BASE - bps)) / BIPS_BASE, (amount.quotient * (BIPS_BASE + bps)) / BIPS_BASE]
}

export function computeSlippageAdjustedAmounts(trade: AnyTrade | undefined | null, allowedSlippage: number): { [field in Field]?: CurrencyAmount<Currency> } {
  if (!trade) return { [Field.INPUT]: undefined, [Field.OUTPUT]: undefined }
  const slippage = basisPointsToPercent(allowedSlippage)
  if (isV1Trade(trade)) {
    return { [Field.INPUT]: trade.inputAmount, [Field.OUTPUT]: trade.outputAmount.multiply(ONE_HUNDRED_PERCENT.subtract(slippage)) }
  }
  return { [Field.INPUT]: maximumAmountIn(trade, slippage), [Field.OUTPUT]: minimumAmountOut(trade, slippage) }
}

/** The fraction of the input a route keeps after every pool's fee. */
function routeFeeFactor(pools: SmartTrade['routes'][number]['pools']): Fraction {
  let kept: Fraction = ONE_HUNDRED_PERCENT
  for (const pool of pools) {
    if (isV2Pool(pool)) kept = kept.multiply(INPUT_FRACTION_AFTER_FEE)
    else if (isStablePool(pool)) kept = kept.multiply(ONE_HUNDRED_PERCENT.subtract(pool.fee))
    else if (isV3Pool(pool)) kept = kept.multiply(ONE_HUNDRED_PERCENT.subtract(v3FeeToPercent(pool.fee)))
  }
  return ONE_HUNDRED_PERCENT.subtract(kept)
}

function feeOf(amount: CurrencyAmount<Currency>, fee: Fraction): CurrencyAmount<Currency> {
  return CurrencyAmount.fromRawAmount(amount.currency, fee.multiply(amount.quotient).quotient)
}

/** Price impact net of pool fees, and the fee the liquidity providers take, in the input currency. */
export function computeTradePriceBreakdown(trade?: AnyTrade | null): {
  priceImpactWithoutFee?: Percent | null
  lpFeeAmount: CurrencyAmount<Currency> | null
} {
  if (!trade) return { priceImpactWithoutFee: undefined, lpFeeAmount: null }
  if (isV1Trade(trade) && trade.inputAmount) return { priceImpactWithoutFee: trade.priceImpact, lpFeeAmount: feeOf(trade.inputAmount, V1_FEE) }
  const routes = (trade as SmartTrade).routes
  if (!Array.isArray(routes) || routes.some((route) => !route.pools || route.pools.length === 0)) {
    return { priceImpactWithoutFee: null, lpFeeAmount: feeOf(trade.inputAmount, V1_FEE) }
  }
  let realisedFee: Fraction = new Percent(0n)
  let midOutput: CurrencyAmount<Currency> | undefined
  for (const route of routes) {
    realisedFee = realisedFee.add(routeFeeFactor(route.pools).multiply(new Fraction(BigInt(route.percent), 100n)))
    const quoted = getMidPrice(route).quote(route.inputAmount.wrapped)
    midOutput = midOutput ? midOutput.add(quoted) : quoted
  }
  if (!midOutput || midOutput.numerator === 0n) return { priceImpactWithoutFee: undefined, lpFeeAmount: null }
  const priceImpact = Percent.toPercent(midOutput.subtract(trade.outputAmount.wrapped).divide(midOutput))
  return {
    priceImpactWithoutFee: priceImpact.subtract(realisedFee),
    lpFeeAmount: feeOf(trade.inputAmount, realisedFee),
  }
}

/** 0 (fine) to 4 (blocked outside expert mode); an unknown impact is treated as the worst. */
export function warningSeverity(priceImpact: Percent | undefined | null): 0 | 1 | 2 | 3 | 4 {
  if (!priceImpact) return 4
  if (!priceImpact.lessThan(BLOCKED_PRICE_IMPACT_NON_EXPERT)) return 4
  if (!priceImpact.lessThan(ALLOWED_PRICE_IMPACT_HIGH)) return 3
  if (!priceImpact.lessThan(ALLOWED_PRICE_IMPACT_MEDIUM)) return 2
  if (!priceImpact.lessThan(ALLOWED_PRICE_IMPACT_LOW)) return 1
  return 0
}
