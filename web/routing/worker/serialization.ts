import {
  CurrencyAmount,
  ERC20Token,
  Native,
  Percent,
  PoolType,
  isStablePool,
  isV2Pool,
  isV3Pool,
  type Currency,
  type FeeAmount,
  type PoolRecord,
  type RouteType,
  type SmartTrade,
  type Token,
  type TradeRoute,
  type TradeType,
} from '../../exchange'

const ZERO_ADDRESS = '0x0000000000000000000000000000000000000000'

export interface SerializedCurrency {
  address: string
  decimals: number
  symbol: string
}
export interface SerializedCurrencyAmount {
  currency: SerializedCurrency
  value: string
}
export interface SerializedV2Pool {
  type: PoolType.V2
  reserve0: SerializedCurrencyAmount
  reserve1: SerializedCurrencyAmount
  address?: string
}
export interface SerializedV3Pool {
  type: PoolType.V3
  token0: SerializedCurrency
  token1: SerializedCurrency
  fee: number
  liquidity: string
  sqrtRatioX96: string
  tick: number
  address: string
  token0ProtocolFee: string
  token1ProtocolFee: string
}
export interface SerializedStablePool {
  type: PoolType.STABLE
  address?: string
  balances: SerializedCurrencyAmount[]
  amplifier: string
  fee: string
}
export type SerializedPool = SerializedV2Pool | SerializedV3Pool | SerializedStablePool
export interface SerializedRoute {
  type: RouteType
  percent: number
  pools: SerializedPool[]
  path: SerializedCurrency[]
  inputAmount: SerializedCurrencyAmount
  outputAmount: SerializedCurrencyAmount
}
export interface SerializedTrade {
  tradeType: TradeType
  blockNumber?: number
  inputAmount: SerializedCurrencyAmount
  outputAmount: SerializedCurrencyAmount
  routes: SerializedRoute[]
  gasEstimate: string
  gasEstimateInUSD: SerializedCurrencyAmount
}

/** The native currency crosses as the all-zero address; a token as its own address. The name stays behind. */
export function serializeCurrency(currency: Currency): SerializedCurrency {
  return {
    address: currency.isNative ? ZERO_ADDRESS : (currency as Token).address,
    decimals: currency.decimals,
    symbol: currency.symbol as string,
  }
}

export function parseCurrency(chainId: number, currency: SerializedCurrency): Currency {
  if (currency.address === ZERO_ADDRESS) return Native.onChain(chainId)
  return new ERC20Token(chainId, currency.address, currency.decimals, currency.symbol)
}

/** A fractional amount loses what is below one raw unit. */
export function serializeCurrencyAmount(amount: CurrencyAmount<Currency>): SerializedCurrencyAmount {
  return { currency: serializeCurrency(amount.currency), value: amount.quotient.toString() }
}

export function parseCurrencyAmount(chainId: number, amount: SerializedCurrencyAmount): CurrencyAmount<Currency> {
  return CurrencyAmount.fromRawAmount(parseCurrency(chainId, amount.currency), amount.value)
}

export function serializePool(pool: PoolRecord): SerializedPool {
  if (isV2Pool(pool)) {
    return {
      type: PoolType.V2,
      reserve0: serializeCurrencyAmount(pool.reserve0),
      reserve1: serializeCurrencyAmount(pool.reserve1),
      ...(pool.address ? { address: pool.address } : {}),
    }
  }
  if (isV3Pool(pool)) {
    return {
      type: PoolType.V3,
      token0: serializeCurrency(pool.token0),
      token1: serializeCurrency(pool.token1),
      fee: pool.fee,
      liquidity: pool.liquidity.toString(),
      sqrtRatioX96: pool.sqrtRatioX96.toString(),
      tick: pool.tick,
      address: pool.address,
      // whole percents in transit, rounded half up
      token0ProtocolFee: pool.token0ProtocolFee.toFixed(0),
      token1ProtocolFee: pool.token1ProtocolFee.toFixed(0),
    }
  }
  if (isStablePool(pool)) {
    return {
      type: PoolType.STABLE,
      address: pool.address,
      balances: pool.balances.map(serializeCurrencyAmount),
      amplifier: pool.amplifier.toString(),
      fee: pool.fee.toSignificant(6),
    }
  }
  throw new Error('Cannot serialize unsupoorted pool')
}

export function parsePool(chainId: number, pool: SerializedPool): PoolRecord {
  if (pool.type === PoolType.V2) {
    return {
      type: PoolType.V2,
      reserve0: parseCurrencyAmount(chainId, pool.reserve0) as CurrencyAmount<Token>,
      reserve1: parseCurrencyAmount(chainId, pool.reserve1) as CurrencyAmount<Token>,
      ...(pool.address ? { address: pool.address as `0x${string}` } : {}),
    }
  }
  if (pool.type === PoolType.V3) {
    return {
      type: PoolType.V3,
      token0: parseCurrency(chainId, pool.token0) as Token,
      token1: parseCurrency(chainId, pool.token1) as Token,
      fee: pool.fee as FeeAmount,
      liquidity: BigInt(pool.liquidity),
      sqrtRatioX96: BigInt(pool.sqrtRatioX96),
      tick: pool.tick,
      address: pool.address as `0x${string}`,
      token0ProtocolFee: new Percent(pool.token0ProtocolFee, 100),
      token1ProtocolFee: new Percent(pool.token1ProtocolFee, 100),
    }
  }
  if (pool.type === PoolType.STABLE) {
    return {
      type: PoolType.STABLE,
      address: (pool.address ?? '') as `0x${string}`,
      balances: pool.balances.map((b) => parseCurrencyAmount(chainId, b)),
      amplifier: BigInt(pool.amplifier),
      // the fee travels with six significant digits; its millionths of a percent are whole again here
      fee: new Percent(BigInt(Math.round(1_000_000 * Number(pool.fee))), 100_000_000n),
    }
  }
  throw new Error('Cannot parse unsupoorted pool')
}

export function serializeRoute(route: TradeRoute): SerializedRoute {
  return {
    type: route.type,
    percent: route.percent,
    pools: route.pools.map(serializePool),
    path: route.path.map(serializeCurrency),
    inputAmount: serializeCurrencyAmount(route.inputAmount),
    outputAmount: serializeCurrencyAmount(route.outputAmount),
  }
}

export function parseRoute(chainId: number, route: SerializedRoute): TradeRoute {
  return {
    type: route.type,
    percent: route.percent,
    pools: route.pools.map((p) => parsePool(chainId, p)),
    path: route.path.map((c) => parseCurrency(chainId, c)),
    inputAmount: parseCurrencyAmount(chainId, route.inputAmount),
    outputAmount: parseCurrencyAmount(chainId, route.outputAmount),
  }
}

export function serializeTrade(trade: SmartTrade): SerializedTrade {
  return {
    tradeType: trade.tradeType,
    blockNumber: trade.blockNumber,
    inputAmount: serializeCurrencyAmount(trade.inputAmount),
    outputAmount: serializeCurrencyAmount(trade.outputAmount),
    routes: trade.routes.map(serializeRoute),
    gasEstimate: trade.gasEstimate.toString(),
    gasEstimateInUSD: serializeCurrencyAmount(trade.gasEstimateInUSD),
  }
}

export function parseTrade(chainId: number, trade: SerializedTrade): SmartTrade {
  return {
    tradeType: trade.tradeType,
    blockNumber: trade.blockNumber,
    inputAmount: parseCurrencyAmount(chainId, trade.inputAmount),
    outputAmount: parseCurrencyAmount(chainId, trade.outputAmount),
    routes: trade.routes.map((r) => parseRoute(chainId, r)),
    gasEstimate: BigInt(trade.gasEstimate),
    gasEstimateInUSD: parseCurrencyAmount(chainId, trade.gasEstimateInUSD),
  }
}
