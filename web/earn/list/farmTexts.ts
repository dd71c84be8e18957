import { formatUnits } from 'viem'
import { FarmDecimal, toDecimal } from '../data/decimal'
import type { Address, Farm } from '../data/types'

/** The row label: the LP symbol up to its first space, upper-cased ("PLS-DEX"). */
export const rowLabel = (lpSymbol: string) => lpSymbol.split(' ')[0].toUpperCase()

/** The detail panel's label: the whole LP symbol upper-cased. */
export const panelLabel = (lpSymbol: string) => lpSymbol.toUpperCase()

const rawOf = (raw: string | bigint | undefined) => {
  if (typeof raw === 'bigint') return raw >= 0n ? raw : 0n
  return raw !== undefined && /^\d+$/.test(raw) ? BigInt(raw) : 0n
}

const floorTo = (raw: bigint, decimals: number, places: number) =>
  new FarmDecimal(formatUnits(raw, decimals)).toDecimalPlaces(places, FarmDecimal.ROUND_DOWN).toFixed(places)

/** A reward or stake in whole tokens, 5 places rounded down (the harvest box). */
export const wholeTokens5 = (raw: string | bigint | undefined, decimals = 18) => floorTo(rawOf(raw), decimals, 5)

/** A stake as the panel shows it: 5 places rounded down, or "< 0.00001" for dust. */
export function stakedAmountText(raw: string | bigint | undefined, decimals = 18): string {
  const value = rawOf(raw)
  const text = floorTo(value, decimals, 5)
  return value > 0n && Number(text) === 0 ? '< 0.00001' : text
}

/** The Earned column's figure: whole reward tokens as a plain number. */
export const earnedNumber = (raw: string | bigint | undefined, decimals = 18) => Number(formatUnits(rawOf(raw), decimals))

/** A whole-token amount's USD value to cents, or null when there is no price. */
export function usdValue(raw: string | bigint | undefined, priceUsd: unknown, decimals = 18): string | null {
  const price = toDecimal(priceUsd)
  if (!price) return null
  return new FarmDecimal(formatUnits(rawOf(raw), decimals)).times(price).toFixed(2)
}

// A number's locale text with options builds a formatter on every call, which a list of rows pays for
// each render; one formatter per locale gives the same text.
const stakedFormats = new Map<string | undefined, Intl.NumberFormat>()

/** Total Staked: "$" and at most 2 fraction digits, or null (placeholder) while not above 0. */
export function totalStakedText(liquidity: number | null, locale?: string): string | null {
  if (liquidity === null || !Number.isFinite(liquidity) || liquidity <= 0) return null
  let format = stakedFormats.get(locale)
  if (!format) stakedFormats.set(locale, (format = new Intl.NumberFormat(locale, { maximumFractionDigits: 2 })))
  return `$${format.format(liquidity)}`
}

/**
 * The staked part of each reserve: staked ÷ LP supply × reserve, 2 places,
 * or null when the supply is unknown or 0.
 */
export function underlyingAmounts(farm: Farm, stakedRaw: string | bigint | undefined): { token: string; quote: string } | null {
  const supply = toDecimal(farm.lpTotalSupply)
  const tokenTotal = toDecimal(farm.tokenAmountTotal)
  const quoteTotal = toDecimal(farm.quoteTokenAmountTotal)
  if (!supply || supply.lte(0) || !tokenTotal || !quoteTotal) return null
  const share = new FarmDecimal(rawOf(stakedRaw).toString()).div(supply)
  return { token: share.times(tokenTotal).toFixed(2), quote: share.times(quoteTotal).toFixed(2) }
}

/** A token's symbol as the panel names it: the wrapped native by the native symbol. */
export const shownSymbol = (token: { symbol: string; address: string }, wrappedNative: string | undefined, nativeSymbol = 'PLS') =>
  wrappedNative && token.address.toLowerCase() === wrappedNative.toLowerCase() ? nativeSymbol : token.symbol

export interface LiquidityLinkSettings {
  wrappedNative?: Address
  nativeSymbol: string
  v1Pair?: Address
  outsidePair?: Address
  /** The outside exchange's add-liquidity page. */
  outsideAddLiquidityUrl?: string
}

const same = (a: string | undefined, b: string | undefined) => a !== undefined && b !== undefined && a.toLowerCase() === b.toLowerCase()

/**
 * Where to get the staked token: the add-liquidity page of its pair kind,
 * with the wrapped native named by the native symbol; a token-only farm
 * links to a swap into the token.
 */
export function getLiquidityUrlPathParts(
  o: { quoteTokenAddress: string; tokenAddress: string; lpAddress?: string; isTokenOnly?: boolean },
  s: LiquidityLinkSettings,
): string {
  if (o.isTokenOnly) return `/swap?outputCurrency=${o.tokenAddress}`
  const named = (address: string) => (same(address, s.wrappedNative) ? s.nativeSymbol : address)
  const quote = named(o.quoteTokenAddress)
  const token = named(o.tokenAddress)
  if (same(o.lpAddress, s.v1Pair)) return `/add/v1?currency=${quote}&currency=${token}`
  if (same(o.lpAddress, s.outsidePair) && s.outsideAddLiquidityUrl) return `${s.outsideAddLiquidityUrl}#/add/V2/PLS/${o.tokenAddress}`
  return `/add/v2?currency=${quote}&currency=${token}`
}
