import { toDecimal } from '../data/decimal'
import { getApy, getInterestBreakdown } from './interest'

const MILLION = 1_000_000
const fixedEnglish = (value: number, places: number) => value.toLocaleString('en-US', { minimumFractionDigits: places, maximumFractionDigits: places })
const finiteOr0 = (value: number) => (Number.isFinite(value) ? value : 0)
/** Typed text as a number (a comma read as a point); NaN for anything else. */
const numberOf = (text: string) => toDecimal(text.replace(',', '.'))?.toNumber() ?? NaN

/** The result card's USD figure: cents, whole dollars above a million. */
export function roiUsdText(roiUSD: number): string {
  const value = finiteOr0(roiUSD)
  return `$${fixedEnglish(value, value > MILLION ? 0 : 2)}`
}

/** Figures this long fade out at the card's right edge. */
export const isRoiUsdFaded = (roiUSD: number) => roiUSD > 1e12

export function roiTokensText(roiTokens: number, earningTokenSymbol: string): string {
  return `~ ${finiteOr0(roiTokens)} ${earningTokenSymbol}`
}

export function roiPercentageText(roiPercentage: number): string {
  return `(${fixedEnglish(finiteOr0(roiPercentage), 2)}%)`
}

export const stakedLabel = (stakingTokenSymbol: string) => `${stakingTokenSymbol} staked`.toUpperCase()

export function myBalanceHelp(isFarm: boolean, symbol: string): string {
  return isFarm
    ? '“My Balance” here includes both LP Tokens in your wallet, and LP Tokens already staked in this farm.'
    : `“My Balance” here includes both ${symbol} in your wallet, and ${symbol} already staked in this pool.`
}

export interface RoiFooterOptions {
  isFarm: boolean
  apr: number
  apy?: number
  displayApr?: string
  isLocked?: boolean
  autoCompoundFrequency?: number
  performanceFee?: number
  multiplier?: string
  /** A stable pair's trading fee as a fraction. */
  stableLpFee?: number
}

/** The details grid as label/value rows, in order. */
export function roiFooterRows(o: RoiFooterOptions): [string, string][] {
  const rows: [string, string][] = []
  if (o.isFarm) rows.push(['APR (incl. LP rewards)', `${o.displayApr ?? ''}%`])
  else {
    const showApy = o.apy !== undefined && Number.isFinite(o.apy) && o.apy !== 0 && !o.isLocked
    rows.push([showApy ? 'APY' : 'APR', `${finiteOr0((showApy ? o.apy : o.apr) as number).toFixed(2)}%`])
  }
  if (o.apy === undefined || !Number.isFinite(o.apy)) {
    const frequency = Math.max(o.autoCompoundFrequency ?? 0, 1)
    rows.push([`APY (${frequency}x daily compound)`, `${finiteOr0(getApy(o.apr, frequency, 365, o.performanceFee ?? 0) * 100).toFixed(2)}%`])
  }
  if (o.isFarm) rows.push(['Farm Multiplier', o.multiplier ?? ''])
  return rows
}

/** The farm multiplier's tooltip. */
export function multiplierHelp(rewardZoqPerSecond: boolean): string {
  if (!rewardZoqPerSecond) return 'The Multiplier represents the proportion of ZOQ rewards each farm receives, as a proportion of the ZOQ produced each block.'
  return [
    'The Multiplier represents the proportion of ZOQ rewards each farm receives, as a proportion of the ZOQ produced each second.',
    'For example, if a 1x farm received 1 ZOQ per second, a 40x farm would receive 40 ZOQ per second.',
    'This amount is already included in all APR calculations for the farm.',
  ].join(' ')
}

/** The notes under the details grid, in order. */
export function roiFooterNotes(o: Pick<RoiFooterOptions, 'isFarm' | 'performanceFee' | 'stableLpFee'>): string[] {
  const notes = ['Calculated based on current rates.']
  if (o.isFarm) {
    const fee = o.stableLpFee !== undefined ? 100 * o.stableLpFee : 0.17
    notes.push(`LP rewards: ${fee}% trading fees, distributed proportionally among LP token holders.`)
    notes.push('To provide stable estimates, APR figures are calculated once per day on the farm page.')
  }
  notes.push('All figures are estimates provided for your convenience only, and by no means represent guaranteed returns.')
  if (o.performanceFee) notes.push(`All estimated rates take into account this pool’s ${o.performanceFee}% performance fee`)
  return notes
}

/**
 * The stake dialog's "Annual ROI at current rates:" figure: a year's
 * daily-compounded earnings of the typed amount in USD; cents up to 10,000,
 * whole dollars above.
 */
export function annualRoiText(options: { amountText: string; lpTokenPrice: number; apr: number; rewardPrice: number }): string {
  const amount = numberOf(options.amountText)
  const principalInUSD = finiteOr0(amount * options.lpTokenPrice)
  const interest = getInterestBreakdown({ principalInUSD, apr: options.apr, earningTokenPrice: options.rewardPrice })[3]
  const annualRoi = finiteOr0(options.rewardPrice * interest)
  return `$${fixedEnglish(annualRoi, annualRoi > 10_000 ? 0 : 2)}`
}
