import type { Token } from '../currency/token'
import { Price } from '../fractions/price'
import { encodeSqrtRatioX96 } from './encodeSqrtRatioX96'
import { Q192 } from './internalConstants'
import { TickMath } from './tickMath'

/** The price of `baseToken` in `quoteToken` at a tick. */
export function tickToPrice(baseToken: Token, quoteToken: Token, tick: number): Price<Token, Token> {
  const sqrtRatioX96 = TickMath.getSqrtRatioAtTick(tick)
  const ratioX192 = sqrtRatioX96 * sqrtRatioX96
  return baseToken.sortsBefore(quoteToken) ? new Price(baseToken, quoteToken, Q192, ratioX192) : new Price(baseToken, quoteToken, ratioX192, Q192)
}

/** The tick whose price is closest at or below the given price (in the pool's token order). */
export function priceToClosestTick(price: Price<Token, Token>): number {
  const sorted = price.baseCurrency.sortsBefore(price.quoteCurrency)
  const sqrtRatioX96 = sorted ? encodeSqrtRatioX96(price.numerator, price.denominator) : encodeSqrtRatioX96(price.denominator, price.numerator)
  let tick = TickMath.getTickAtSqrtRatio(sqrtRatioX96)
  const nextTickPrice = tickToPrice(price.baseCurrency, price.quoteCurrency, tick + 1)
  if (sorted ? !price.lessThan(nextTickPrice) : !price.greaterThan(nextTickPrice)) tick++
  return tick
}
