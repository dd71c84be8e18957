export { CurrencyInputPanel, type CurrencyInputPanelProps } from './CurrencyInputPanel'
export { NumericalInput, type NumericalInputProps } from './NumericalInput'
export { acceptAmountText, groupAmountText } from './amountText'
export { balanceText, shortSymbol, usdValueText } from './panelTexts'
