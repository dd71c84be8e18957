import {
  FeeAmount,
  MAX_SQRT_RATIO,
  MAX_TICK,
  MIN_SQRT_RATIO,
  MIN_TICK,
  Price,
  TICK_SPACINGS,
  encodeSqrtRatioX96,
  nearestUsableTick,
  priceToClosestTick,
  type Token,
} from '../../../exchange'

const PLAIN_DECIMAL = /^(\d+)?\.?(\d+)$/

/** A price of one whole base token in quote tokens, from plain decimal text; anything else is no price. */
export function tryParsePrice(baseToken: Token, quoteToken: Token, value: string): Price<Token, Token> | undefined {
  if (!PLAIN_DECIMAL.test(value)) return undefined
  const [whole, fraction = ''] = value.split('.')
  const numerator = BigInt(`${whole}${fraction}` || '0') * 10n ** BigInt(quoteToken.decimals)
  const denominator = 10n ** BigInt(fraction.length) * 10n ** BigInt(baseToken.decimals)
  return new Price(baseToken, quoteToken, denominator, numerator)
}

/** The usable tick nearest the typed price, clamped to the limits; none for text that is not a plain number. */
export function tryParseTick(baseToken: Token, quoteToken: Token, fee: FeeAmount, value: string): number | undefined {
  const price = tryParsePrice(baseToken, quoteToken, value)
  if (!price) return undefined
  // a price of zero has no tick of its own: it is the lowest the pool can represent
  if (price.numerator === 0n) return nearestUsableTick(baseToken.sortsBefore(quoteToken) ? MIN_TICK : MAX_TICK, TICK_SPACINGS[fee])
  const sorted = baseToken.sortsBefore(quoteToken)
  const sqrtRatioX96 = sorted ? encodeSqrtRatioX96(price.numerator, price.denominator) : encodeSqrtRatioX96(price.denominator, price.numerator)
  let tick: number
  if (sqrtRatioX96 >= MAX_SQRT_RATIO) tick = MAX_TICK
  else if (sqrtRatioX96 <= MIN_SQRT_RATIO) tick = MIN_TICK
  else tick = priceToClosestTick(price)
  return nearestUsableTick(tick, TICK_SPACINGS[fee])
}
