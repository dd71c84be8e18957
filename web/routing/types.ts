import type { BaseRoute, Currency, CurrencyAmount, PoolRecord, PoolType, TradeType, SmartTrade } from '../exchange'

/** A pool record as candidate gathering finds it: TVL in whole dollars until selection, and its address. */
export type CandidatePool = PoolRecord & { tvlUSD?: bigint; address?: `0x${string}` }

export interface RouteWithoutQuote extends BaseRoute {
  amount: CurrencyAmount<Currency>
  percent: number
}

export interface RouteQuote {
  quote: CurrencyAmount<Currency>
  quoteAdjustedForGas: CurrencyAmount<Currency>
  gasEstimate: bigint
  gasCostInToken: CurrencyAmount<Currency>
  gasCostInUSD: CurrencyAmount<Currency>
}

export type RouteWithQuote = RouteWithoutQuote & RouteQuote

export interface GasCost {
  gasEstimate: bigint
  gasCostInToken: CurrencyAmount<Currency>
  gasCostInUSD: CurrencyAmount<Currency>
}

export interface GasModel {
  estimateGasCost(route: RouteWithoutQuote & { quote?: CurrencyAmount<Currency> }, extra: { initializedTickCrossedList: number[] }): GasCost
}

export interface PoolProviderQuery {
  currencyA?: Currency
  currencyB?: Currency
  blockNumber?: bigint | number
  protocols?: PoolType[]
  pairs?: [Currency, Currency][]
}

export interface PoolProvider {
  getCandidatePools(query: PoolProviderQuery): Promise<CandidatePool[]>
}

export interface QuoteOptions {
  blockNumber?: bigint | number
  gasModel: GasModel
}

export interface QuoteProvider {
  getRouteWithQuotesExactIn(routes: RouteWithoutQuote[], options: QuoteOptions): Promise<RouteWithQuote[]>
  getRouteWithQuotesExactOut(routes: RouteWithoutQuote[], options: QuoteOptions): Promise<RouteWithQuote[]>
}

export type BlockNumberOption = number | bigint | (() => number | bigint | Promise<number | bigint>)

export interface BestTradeOptions {
  maxHops?: number
  maxSplits?: number
  distributionPercent?: number
  allowedPoolTypes?: PoolType[]
  poolProvider: PoolProvider
  quoteProvider: QuoteProvider
  gasPriceWei?: bigint | (() => Promise<bigint>)
  blockNumber?: BlockNumberOption
  quoterOptimization?: boolean
}

export type GetBestTrade = (amount: CurrencyAmount<Currency>, currency: Currency, tradeType: TradeType, options: BestTradeOptions) => Promise<SmartTrade | null>

export type { SmartTrade }
