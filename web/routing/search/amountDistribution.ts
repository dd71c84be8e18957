import type { Currency, CurrencyAmount } from '../../exchange'

/** The percents 100/parts, 2·100/parts, … 100 and the matching fractions of the amount (not rounded). */
export function getAmountDistribution(amount: CurrencyAmount<Currency>, distributionPercent: number): [number[], CurrencyAmount<Currency>[]] {
  const parts = Math.floor(100 / distributionPercent)
  const percents: number[] = []
  const amounts: CurrencyAmount<Currency>[] = []
  for (let i = 1; i <= parts; i++) {
    percents.push(i * distributionPercent)
    amounts.push(amount.multiply(i * distributionPercent).divide(100))
  }
  return [percents, amounts]
}
