import { STAKING_DURATION_DAYS } from './constants'

export interface InterestInputs {
  principalInUSD: number
  /** Percent per year. */
  apr: number
  earningTokenPrice: number
  /** Compounds per day; 0 for simple interest. */
  compoundFrequency?: number
  /** Percent of the earnings kept by the pool. */
  performanceFee?: number
}

/** Dear reward tokens (worth 500 USD or more) get five decimals, cheap ones three. */
export function interestRoundingDecimals(earningTokenPrice: number): number {
  return Math.round(earningTokenPrice / 1000) > 0 ? 5 : 3
}

/** Earnings in reward tokens over each staking duration. */
export function getInterestBreakdown({ principalInUSD, apr, earningTokenPrice, compoundFrequency = 1, performanceFee = 0 }: InterestInputs): number[] {
  const principal = principalInUSD / earningTokenPrice
  const rate = apr / 100
  const timesPerYear = 365 * compoundFrequency
  const decimals = interestRoundingDecimals(earningTokenPrice)
  return STAKING_DURATION_DAYS.map((days) => {
    let interest: number
    if (timesPerYear === 0) {
      interest = (principal * rate * days) / 365
    } else {
      interest = principal * (1 + rate / timesPerYear) ** ((timesPerYear * days) / 365) - principal
      if (performanceFee) interest *= 1 - performanceFee / 100
    }
    return parseFloat(interest.toFixed(decimals))
  })
}

/** Growth factor minus one over `days` at `apr` percent, compounded `compoundFrequency` times a day. */
export function getApy(apr: number, compoundFrequency = 1, days = 365, performanceFee = 0): number {
  const timesPerYear = 365 * compoundFrequency
  const years = days / 365
  const growth = timesPerYear > 0 ? (1 + apr / 100 / timesPerYear) ** (timesPerYear * years) - 1 : (apr / 100) * years
  return performanceFee ? growth * (1 - performanceFee / 100) : growth
}

/** The USD principal that earns `interestUSD` over each staking duration, to cents. */
export function getPrincipalForInterest(interestUSD: number, apr: number, compoundFrequency: number, performanceFee = 0): number[] {
  return STAKING_DURATION_DAYS.map((days) => parseFloat((interestUSD / getApy(apr, compoundFrequency, days, performanceFee)).toFixed(2)))
}

/** Earnings over investment in percent; 0 without an investment. */
export function getRoi({ amountEarned, amountInvested }: { amountEarned: number; amountInvested: number }): number {
  if (amountInvested === 0) return 0
  return (amountEarned / amountInvested) * 100
}
