export * from './constants'
export * from './errors'
export * from './chainSettings'
export { BaseCurrency } from './currency/baseCurrency'
export type { Currency } from './currency/baseCurrency'
export { Native } from './currency/native'
export { Native as NativeCurrency } from './currency/native'
export { Token } from './currency/token'
export type { SerializedToken } from './currency/token'
export { ERC20Token } from './currency/erc20Token'
export { validateAndParseAddress } from './utils/validateAndParseAddress'
export { Fraction } from './fractions/fraction'
export type { FractionLike } from './fractions/fraction'
export { Percent } from './fractions/percent'
export { CurrencyAmount } from './fractions/currencyAmount'
export { Price } from './fractions/price'
export type { NumberFormat } from './utils/decimal'
export { sqrt } from './utils/sqrt'
export { Pair } from './classic/pair'
export { computePairAddress, getPairAddress } from './classic/computePairAddress'
export { STABLE_SWAP_SUPPORTED_CHAIN_IDS, getD, getY, getSwapInput, getSwapOutput, isStableSwapSupported } from './stable/stableSwap'
export type { StableSwapArgs } from './stable/stableSwap'
export * from './routes/types'
export {
  getOutputCurrency,
  getPoolAddress,
  getTokenPrice,
  getV1PairAddress,
  getV2PairAddress,
  involvesCurrency,
  isStablePool,
  isV2Pool,
  isV3Pool,
} from './routes/poolRecords'
export { buildBaseRoute, getMidPrice, getQuoteCurrency } from './routes/route'
export { getExecutionPrice, maximumAmountIn, minimumAmountOut } from './routes/trade'
export {
  ALLOWED_PRICE_IMPACT_HIGH,
  ALLOWED_PRICE_IMPACT_LOW,
  ALLOWED_PRICE_IMPACT_MEDIUM,
  BASE_FEE,
  BLOCKED_PRICE_IMPACT_NON_EXPERT,
  Field,
  INPUT_FRACTION_AFTER_FEE,
  ONE_HUNDRED_PERCENT,
  PRICE_IMPACT_WITHOUT_FEE_CONFIRM_MIN,
  basisPointsToPercent,
  calculateSlippageAmount,
  computeSlippageAdjustedAmounts,
  computeTradePriceBreakdown,
  v3FeeToPercent,
  warningSeverity,
} from './routes/tradeSummary'
export type { AnyTrade } from './routes/tradeSummary'
export { formatAmount, formatExecutionPrice, formatPrice, parseNumberToFraction, tryParseAmount } from './routes/format'
export * from './v3/internalConstants'
export { FullMath } from './v3/fullMath'
export { LiquidityMath } from './v3/liquidityMath'
export { mostSignificantBit } from './v3/mostSignificantBit'
export { TickMath } from './v3/tickMath'
export { SqrtPriceMath } from './v3/sqrtPriceMath'
export { SwapMath } from './v3/swapMath'
export { Tick } from './v3/tick'
export type { TickConstructorArgs } from './v3/tick'
export { TickList } from './v3/tickList'
export { NoTickDataProvider, TickListDataProvider } from './v3/tickDataProvider'
export type { TickDataProvider } from './v3/tickDataProvider'
export { Pool } from './v3/pool'
export type { SwapResult } from './v3/pool'
export { Position } from './v3/position'
export { computePoolAddress } from './v3/computePoolAddress'
export { maxLiquidityForAmounts } from './v3/maxLiquidityForAmounts'
export { encodeSqrtRatioX96 } from './v3/encodeSqrtRatioX96'
export { priceToClosestTick, tickToPrice } from './v3/priceTickConversions'
export { nearestUsableTick } from './v3/nearestUsableTick'
export { parseProtocolFees } from './v3/parseProtocolFees'
export { encodeRouteToPath } from './v3/encodeRouteToPath'
export { toHex } from './v3/toHex'
