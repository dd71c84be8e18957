import { periodFigure, sinceThen, tvlChange } from '../changes'
import { address, bigInteger, decimal, integer, list, record, text } from '../graphql/answer'
import { displayToken, type InfoSource } from '../source'

export interface PoolToken {
  address: string
  name: string
  symbol: string
  decimals: number
  derivedETH: number
}

/** One pool as the indexer sends it, numbers parsed. */
export interface PoolFields {
  id: string
  /** Hundredths of a basis point. */
  feeTier: number
  liquidity: string
  sqrtPrice: string
  tick: number
  token0: PoolToken
  token1: PoolToken
  token0Price: number
  token1Price: number
  volumeUSD: number
  volumeToken0: number
  volumeToken1: number
  txCount: number
  totalValueLockedToken0: number
  totalValueLockedToken1: number
  totalValueLockedUSD: number
  feesUSD: number
  protocolFeesUSD: number
}

export interface PoolData extends Pick<PoolFields, 'feeTier' | 'liquidity' | 'sqrtPrice' | 'tick' | 'token0' | 'token1' | 'token0Price' | 'token1Price'> {
  address: string
  volumeUSD: number
  volumeUSDChange: number
  volumeUSDWeek: number
  tvlUSD: number
  tvlUSDChange: number
  tvlToken0: number
  tvlToken1: number
  feeUSD: number
}

const bigText = (value: unknown, what: string): string => bigInteger(value, what).toString()

function parsePoolToken(source: InfoSource, raw: unknown, what: string): PoolToken {
  const t = record(raw, what)
  const tokenAddress = address(t.id, `${what} id`)
  const shown = displayToken(source, tokenAddress, text(t.name, `${what} name`), text(t.symbol, `${what} symbol`))
  return { address: tokenAddress, ...shown, decimals: integer(t.decimals, `${what} decimals`), derivedETH: decimal(t.derivedETH, `${what} derivedETH`) }
}

export function parsePoolFields(source: InfoSource, raw: unknown): PoolFields {
  const p = record(raw, 'pool')
  const n = (key: string) => decimal(p[key], key)
  return {
    id: address(p.id, 'pool id'),
    feeTier: integer(p.feeTier, 'feeTier'),
    liquidity: bigText(p.liquidity, 'liquidity'),
    sqrtPrice: bigText(p.sqrtPrice, 'sqrtPrice'),
    // a pool not yet initialised has no tick
    tick: p.tick === null || p.tick === undefined ? 0 : integer(p.tick, 'tick'),
    token0: parsePoolToken(source, p.token0, 'token0'),
    token1: parsePoolToken(source, p.token1, 'token1'),
    token0Price: n('token0Price'),
    token1Price: n('token1Price'),
    volumeUSD: n('volumeUSD'),
    volumeToken0: n('volumeToken0'),
    volumeToken1: n('volumeToken1'),
    txCount: n('txCount'),
    totalValueLockedToken0: n('totalValueLockedToken0'),
    totalValueLockedToken1: n('totalValueLockedToken1'),
    totalValueLockedUSD: n('totalValueLockedUSD'),
    feesUSD: n('feesUSD'),
    protocolFeesUSD: n('protocolFeesUSD'),
  }
}

/** Pools of an answer keyed by address. */
export function parsePoolList(source: InfoSource, value: unknown): Map<string, PoolFields> {
  return new Map(
    list(value, 'pools')
      .map((raw) => parsePoolFields(source, raw))
      .map((p) => [p.id, p]),
  )
}

const netFees = (p: PoolFields) => p.feesUSD - p.protocolFeesUSD

/** A pool's figures from its state now and at the past blocks (absent when the pool did not exist then or the block is missing). */
export function computePoolData(current: PoolFields, nativePriceUSD: number, oneDay?: PoolFields, twoDay?: PoolFields, oneWeek?: PoolFields): PoolData {
  const [volumeUSD, volumeUSDChange] = periodFigure(current.volumeUSD, oneDay?.volumeUSD, twoDay?.volumeUSD)
  const feeFraction = current.feeTier / 10_000 / 100
  const tvlToken0 = current.totalValueLockedToken0 - (current.volumeToken0 * feeFraction) / 2
  const tvlToken1 = current.totalValueLockedToken1 - (current.volumeToken1 * feeFraction) / 2
  const tvlUSD =
    nativePriceUSD !== 0 ? (tvlToken0 * current.token0.derivedETH + tvlToken1 * current.token1.derivedETH) * nativePriceUSD : current.totalValueLockedUSD
  return {
    address: current.id,
    feeTier: current.feeTier,
    liquidity: current.liquidity,
    sqrtPrice: current.sqrtPrice,
    tick: current.tick,
    token0: current.token0,
    token1: current.token1,
    token0Price: current.token0Price,
    token1Price: current.token1Price,
    volumeUSD,
    volumeUSDChange,
    volumeUSDWeek: sinceThen(current.volumeUSD, oneWeek?.volumeUSD),
    tvlUSD,
    tvlUSDChange: tvlChange(current.totalValueLockedUSD, oneDay?.totalValueLockedUSD),
    tvlToken0,
    tvlToken1,
    feeUSD: sinceThen(netFees(current), oneDay && netFees(oneDay)),
  }
}
