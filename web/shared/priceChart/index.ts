export { PriceChartModal, type PriceChartModalProps } from './PriceChartModal'
export { chartPriceText, changeText } from './chartTexts'
export { formatDollarAmount } from '../format/formatDollarAmount'
