import { Native, TICK_SPACINGS, TickMath, type Currency, type FeeAmount, type Position, type Price, type Token } from '../../exchange'
import { formatPrice } from '../../shared/liquidity'

export type RangeTagText = 'Closed' | 'Inactive' | 'Active'

export const INACTIVE_TOOLTIP = 'The position is inactive and not earning trading fees due to the current price being out of the set price range.'

/** Closed wins over out of range; the upper tick itself is already out of range. */
export function rangeTag(liquidity: bigint, currentTick: number | undefined, tickLower: number, tickUpper: number): RangeTagText {
  if (liquidity === 0n) return 'Closed'
  if (currentTick !== undefined && (currentTick < tickLower || currentTick >= tickUpper)) return 'Inactive'
  return 'Active'
}

export interface TicksAtLimit {
  LOWER: boolean
  UPPER: boolean
}

/** A bound is at its limit when it is the outermost tick the fee tier's spacing allows. */
export function ticksAtLimit(fee: FeeAmount, tickLower: number, tickUpper: number): TicksAtLimit {
  const spacing = TICK_SPACINGS[fee]
  if (!spacing) return { LOWER: false, UPPER: false }
  const lowest = Math.ceil(TickMath.MIN_TICK / spacing) * spacing
  const highest = Math.floor(TickMath.MAX_TICK / spacing) * spacing
  return { LOWER: tickLower === lowest, UPPER: tickUpper === highest }
}

export interface PriceOrdering {
  priceLower: Price<Token, Token>
  priceUpper: Price<Token, Token>
  quote: Token
  base: Token
}

/** Ranges whose token0 prices lie below 1 read better inverted, in token0 per token1. */
export function priceOrderingForUI(position: Position): PriceOrdering {
  const lower = position.token0PriceLower
  const upper = position.token0PriceUpper
  if (upper.adjustedForDecimals.lessThan(1)) {
    return { priceLower: upper.invert(), priceUpper: lower.invert(), quote: position.pool.token0, base: position.pool.token1 }
  }
  return { priceLower: lower, priceUpper: upper, quote: position.pool.token1, base: position.pool.token0 }
}

/** Flips the displayed range: each bound inverted and swapped, quote and base swapped. */
export function invertOrdering({ priceLower, priceUpper, quote, base }: PriceOrdering): PriceOrdering {
  return { priceLower: priceUpper.invert(), priceUpper: priceLower.invert(), quote: base, base: quote }
}

const INFINITY_ABOVE = 10n ** 15n

export function formatTickPrice(price: Price<Token, Token> | undefined, atLimit: TicksAtLimit, bound: keyof TicksAtLimit, placeholder?: string): string {
  if (atLimit[bound]) return bound === 'LOWER' ? '0' : '∞'
  if (!price && placeholder !== undefined) return placeholder
  if (price && price.adjustedForDecimals.greaterThan(INFINITY_ABOVE)) return '∞'
  return formatPrice(price, 6)
}

const cut = (symbol: string) => (symbol.length > 7 ? `${symbol.slice(0, 7)}...` : symbol)

/** "QUOTE-BASE LP" with long symbols cut, or undefined while a symbol is unknown. */
export function positionPairText(quoteSymbol: string | undefined, baseSymbol: string | undefined): string | undefined {
  if (!quoteSymbol || !baseSymbol) return undefined
  return `${cut(quoteSymbol)}-${cut(baseSymbol)} LP`
}

/** The fee tier in hundredths of a basis point as a percentage: 2500 → "0.25%". */
export function feeTierText(fee: number): string {
  return `${fee / 10_000}%`
}

/** Open positions first, then closed ones (left out when hidden), each group in the given order. */
export function orderForList<T extends { liquidity: bigint }>(positions: readonly T[], hideClosed: boolean): T[] {
  const open = positions.filter((p) => p.liquidity > 0n)
  return hideClosed ? open : [...open, ...positions.filter((p) => p.liquidity === 0n)]
}

/** The wrapped native token shown as the native currency, for a currency-typed amount or a symbol. */
export function unwrappedCurrency(token: Token): Currency {
  const native = Native.onChain(token.chainId)
  return native.wrapped.equals(token) ? native : token
}

const MAX_UINT256 = 2n ** 256n - 1n

/** A token id from the URL: plain decimal digits within uint256, else none. */
export function parseTokenId(text: unknown): bigint | undefined {
  if (typeof text !== 'string' || !/^\d{1,78}$/.test(text)) return undefined
  const id = BigInt(text)
  return id <= MAX_UINT256 ? id : undefined
}

/** The viewer may manage a position it owns, operates, or has staked in the farm. */
export function canManagePosition(account: string | undefined, owner: string | null | undefined, operator: string | undefined, isStaked: boolean): boolean {
  if (!account) return false
  const same = (a?: string | null) => Boolean(a) && a!.toLowerCase() === account.toLowerCase()
  return same(owner) || same(operator) || isStaked
}
