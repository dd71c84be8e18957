import { toDecimal } from '../data/decimal'
import { CalculatorMode, STAKING_DURATION_DAYS } from './constants'
import { getInterestBreakdown, getPrincipalForInterest, getRoi } from './interest'
import type { RoiCalculatorAction, RoiCalculatorState } from './reducer'

export interface RoiInputs {
  /** Percent per year. */
  apr: number
  /** Used instead of `apr` when given. */
  apy?: number
  earningTokenPrice: number
  stakingTokenPrice: number
  performanceFee?: number
}

const finiteOr0 = (value: number | undefined) => (value !== undefined && Number.isFinite(value) ? value : 0)

/**
 * What the calculator shows for its state: the ROI of the principal, or the
 * principal that reaches the target ROI. A missing price or rate gives 0
 * where the arithmetic would give NaN or infinity.
 */
export function computeRoi(state: RoiCalculatorState, inputs: RoiInputs): RoiCalculatorAction {
  const { controls, data } = state
  const apr = inputs.apy ?? inputs.apr
  const compoundFrequency = controls.compounding ? controls.compoundingFrequency : 0
  const duration = Math.min(Math.max(controls.stakingDuration, 0), STAKING_DURATION_DAYS.length - 1)

  if (controls.mode === CalculatorMode.ROI_BASED_ON_PRINCIPAL) {
    const principal = finiteOr0(toDecimal(data.principalAsUSD.replace(',', '.'))?.toNumber())
    const breakdown = getInterestBreakdown({
      principalInUSD: principal,
      apr,
      earningTokenPrice: inputs.earningTokenPrice,
      compoundFrequency,
      performanceFee: inputs.performanceFee,
    })
    const roiTokens = finiteOr0(breakdown[duration])
    const roiUSD = finiteOr0(roiTokens * inputs.earningTokenPrice)
    return { type: 'setRoi', payload: { roiUSD, roiTokens, roiPercentage: finiteOr0(getRoi({ amountEarned: roiUSD, amountInvested: principal })) } }
  }

  const principal = finiteOr0(getPrincipalForInterest(data.roiUSD, apr, compoundFrequency, inputs.performanceFee)[duration])
  const tokens = principal / inputs.stakingTokenPrice
  return {
    type: 'setPrincipalForTargetRoi',
    payload: {
      principalAsUSD: principal.toFixed(2),
      principalAsToken: Number.isFinite(tokens) && tokens > 0 ? tokens.toFixed(10) : '0.00',
      roiPercentage: finiteOr0(getRoi({ amountEarned: data.roiUSD, amountInvested: principal })),
    },
  }
}
