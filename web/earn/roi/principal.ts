import { FarmDecimal, toDecimal } from '../data/decimal'

/** Typed or computed amount text (a comma read as a point), or null when it is not a number. */
const amountOf = (text: string) => toDecimal(text.replace(',', '.'))

const positiveFixed = (value: FarmDecimal | null, places: number) => (value && value.gt(0) ? value.toFixed(places) : '0.00')

/** A principal typed in tokens: its USD text to cents, "0.00" unless above 0. */
export function principalFromTokens(tokenText: string, stakingTokenPrice: number): { principalAsToken: string; principalAsUSD: string } {
  const amount = amountOf(tokenText)
  const price = toDecimal(stakingTokenPrice)
  return { principalAsToken: tokenText, principalAsUSD: positiveFixed(amount && price ? amount.times(price) : null, 2) }
}

/** A principal typed in USD: its token text to 10 decimals, "0.00" unless above 0. */
export function principalFromUsd(usdText: string, stakingTokenPrice: number): { principalAsToken: string; principalAsUSD: string } {
  const amount = amountOf(usdText)
  const price = toDecimal(stakingTokenPrice)
  const tokens = amount && price && !price.isZero() ? amount.div(price) : null
  return { principalAsUSD: usdText, principalAsToken: positiveFixed(tokens, 10) }
}

/** A target ROI typed in USD, with its worth in reward tokens (0 when that is not a number). */
export function targetRoiFromUsd(usdText: string, earningTokenPrice: number): { roiUSD: number; roiTokens: number } {
  const roiUSD = amountOf(usdText)?.toNumber() ?? NaN
  const roiTokens = roiUSD / earningTokenPrice
  return { roiUSD: Number.isFinite(roiUSD) ? roiUSD : 0, roiTokens: Number.isFinite(roiTokens) ? roiTokens : 0 }
}

/** "My Balance" as a USD principal: the whole-token balance at the staking price. */
export function myBalancePrincipal(balanceTokens: number, stakingTokenPrice: number) {
  return principalFromUsd((balanceTokens * stakingTokenPrice).toString(), stakingTokenPrice)
}

/** "My Balance" cannot be used without a price, a positive balance or a wallet. */
export function isMyBalanceDisabled(options: { stakingTokenPrice: number; balanceTokens: number; hasAccount: boolean }): boolean {
  const { stakingTokenPrice, balanceTokens, hasAccount } = options
  return !Number.isFinite(stakingTokenPrice) || !Number.isFinite(balanceTokens) || !(balanceTokens > 0) || !hasAccount
}
