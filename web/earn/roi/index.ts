// The ROI calculator's arithmetic, state and texts, shared with the stake dialog.
export * from './constants'
export { getInterestBreakdown, getApy, getPrincipalForInterest, getRoi, interestRoundingDecimals, type InterestInputs } from './interest'
export { roiCalculatorReducer, initialRoiCalculatorState, type RoiCalculatorState, type RoiCalculatorAction } from './reducer'
export { computeRoi, type RoiInputs } from './compoundStrategy'
export { principalFromTokens, principalFromUsd, targetRoiFromUsd, myBalancePrincipal, isMyBalanceDisabled } from './principal'
export {
  roiUsdText,
  isRoiUsdFaded,
  roiTokensText,
  roiPercentageText,
  stakedLabel,
  myBalanceHelp,
  roiFooterRows,
  roiFooterNotes,
  multiplierHelp,
  annualRoiText,
  type RoiFooterOptions,
} from './texts'
