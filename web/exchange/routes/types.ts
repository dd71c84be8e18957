import type { Currency } from '../currency/baseCurrency'
import type { Token } from '../currency/token'
import type { CurrencyAmount } from '../fractions/currencyAmount'
import type { Percent } from '../fractions/percent'
import type { Price } from '../fractions/price'
import type { TradeType } from '../constants'
import type { FeeAmount } from '../v3/internalConstants'
import type { Tick } from '../v3/tick'

export enum PoolType {
  V2 = 0,
  V3 = 1,
  STABLE = 2,
}

export enum RouteType {
  V2 = 0,
  V3 = 1,
  STABLE = 2,
  MIXED = 3,
}

/** Plain pool records that route finding and the quote worker pass around (and serialise). */
export interface V2Pool {
  type: PoolType.V2
  reserve0: CurrencyAmount<Token>
  reserve1: CurrencyAmount<Token>
  address?: `0x${string}`
  tvlUSD?: bigint
}

export interface V3Pool {
  type: PoolType.V3
  token0: Token
  token1: Token
  fee: FeeAmount
  liquidity: bigint
  sqrtRatioX96: bigint
  tick: number
  address: `0x${string}`
  token0ProtocolFee: Percent
  token1ProtocolFee: Percent
  tvlUSD?: bigint
  ticks?: Tick[]
}

export interface StablePool {
  type: PoolType.STABLE
  address: `0x${string}`
  balances: CurrencyAmount<Currency>[]
  amplifier: bigint
  fee: Percent
}

export type PoolRecord = V2Pool | V3Pool | StablePool

export interface BaseRoute {
  type: RouteType
  /** The wrapped input, then the output currency of each pool in turn. */
  path: Currency[]
  pools: PoolRecord[]
  input: Currency
  output: Currency
}

export interface TradeRoute {
  percent: number
  type: RouteType
  pools: PoolRecord[]
  path: Currency[]
  inputAmount: CurrencyAmount<Currency>
  outputAmount: CurrencyAmount<Currency>
}

export interface SmartTrade {
  tradeType: TradeType
  routes: TradeRoute[]
  gasEstimate: bigint
  gasEstimateInUSD: CurrencyAmount<Currency>
  inputAmount: CurrencyAmount<Currency>
  outputAmount: CurrencyAmount<Currency>
  blockNumber?: number
}

/** A one-hop quote through a V1 pair that stands in for a trade (always exact input). */
export interface V1DirectTrade {
  isV1: true
  inputAmount: CurrencyAmount<Currency>
  outputAmount: CurrencyAmount<Currency>
  route: [Currency, Currency]
  executionPrice: Price<Currency, Currency>
  priceImpact: Percent
}
