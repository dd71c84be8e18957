import { percentChange, periodFigure, sinceThen } from '../changes'
import { address, decimal, integer, list, record, text } from '../graphql/answer'
import { displayToken, type InfoSource } from '../source'
import type { NativePrices } from './nativePrices'

export interface TokenData {
  exists: boolean
  address: string
  name: string
  symbol: string
  decimals: number
  volumeUSD: number
  volumeUSDChange: number
  volumeUSDWeek: number
  txCount: number
  tvlUSD: number
  feesUSD: number
  tvlUSDChange: number
  /** Amount locked, in token units. */
  tvlToken: number
  priceUSD: number
  priceUSDChange: number
  priceUSDChangeWeek: number
}

export interface TokenFields {
  id: string
  symbol: string
  name: string
  decimals: number
  derivedETH: number
  volumeUSD: number
  volume: number
  txCount: number
  totalValueLocked: number
  feesUSD: number
  totalValueLockedUSD: number
}

export function parseTokenFields(source: InfoSource, raw: unknown): TokenFields {
  const t = record(raw, 'token')
  const id = address(t.id, 'token id')
  const n = (key: string) => decimal(t[key], key)
  return {
    id,
    ...displayToken(source, id, text(t.name, 'name'), text(t.symbol, 'symbol')),
    decimals: integer(t.decimals, 'decimals'),
    derivedETH: n('derivedETH'),
    volumeUSD: n('volumeUSD'),
    volume: n('volume'),
    txCount: n('txCount'),
    totalValueLocked: n('totalValueLocked'),
    feesUSD: n('feesUSD'),
    totalValueLockedUSD: n('totalValueLockedUSD'),
  }
}

export const parseTokenList = (source: InfoSource, value: unknown): Map<string, TokenFields> =>
  new Map(
    list(value, 'tokens')
      .map((raw) => parseTokenFields(source, raw))
      .map((t) => [t.id, t]),
  )

/** A token's figures from its state now and at the past blocks (absent when unknown then or the block is missing). */
export function computeTokenData(current: TokenFields, prices: NativePrices, oneDay?: TokenFields, twoDay?: TokenFields, oneWeek?: TokenFields): TokenData {
  const [volumeUSD, volumeUSDChange] = periodFigure(current.volumeUSD, oneDay?.volumeUSD, twoDay?.volumeUSD)
  const priceUSD = current.derivedETH * prices.current
  const priceOneDay = oneDay && oneDay.derivedETH * prices.oneDay
  const priceWeek = oneWeek && oneWeek.derivedETH * prices.oneWeek
  return {
    exists: true,
    address: current.id,
    name: current.name,
    symbol: current.symbol,
    decimals: current.decimals,
    volumeUSD,
    volumeUSDChange,
    volumeUSDWeek: sinceThen(current.volumeUSD, oneWeek?.volumeUSD),
    txCount: sinceThen(current.txCount, oneDay?.txCount),
    tvlUSD: current.totalValueLockedUSD,
    feesUSD: sinceThen(current.feesUSD, oneDay?.feesUSD),
    tvlUSDChange: percentChange(current.totalValueLockedUSD, oneDay?.totalValueLockedUSD),
    tvlToken: current.totalValueLocked,
    priceUSD,
    priceUSDChange: percentChange(priceUSD, priceOneDay),
    priceUSDChangeWeek: percentChange(priceUSD, priceWeek),
  }
}
