import { SwapPage } from '../../swap/SwapPage'

export default SwapPage
