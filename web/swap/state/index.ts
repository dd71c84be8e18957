export { Field, replaceBridgeState, replaceSwapState, selectCurrency, setRecipient, switchCurrencies, typeInput } from './actions'
export {
  addressBarAfterSelect,
  addressBarAfterSwitch,
  ownQueryWrites,
  queryWithCurrencies,
  swapStateFromQuery,
  type SwapQuery,
} from './addressBar'
export { confirmButtonText, estimateNotice, lacksInputForExactOutput, slippageText, swappingText, tradeChanged } from './confirmationTexts'
export { fieldLabels, fieldValues } from './fieldDisplay'
export { swapInputError } from './inputError'
export { CONFIRM_WORD, confirmPriceImpactWithoutFee, formatPriceImpact, type Asker } from './priceImpact'
export { ROUTING_PREFERENCE_KEYS, quoteLoading, readPreference, v1QuoteEnabled } from './quoteDecisions'
export { initialSwapState, swapReducer, type SwapState } from './reducer'
export { displaySymbol, pairNode, routeSummaryText } from './routeDisplay'
export { showApprovalFlow, swapButtonArea, type ButtonState, type SwapButtonArea, type SwapButtonInput } from './swapButton'
export { ApprovalStateLike, type Severity } from './types'
export { quotesAmount, slippageBoundText, v1TradeFor } from './quoteForAmount'
export { deliveredOutput } from './deliveredOutput'
