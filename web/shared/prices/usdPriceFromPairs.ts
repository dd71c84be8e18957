import { Price, type Currency, type Pair, type Token } from '../../exchange'

/** A pair counts only when it exists with both reserves above zero. */
function counts(pair: Pair | null | undefined): pair is Pair {
  return Boolean(pair && pair.reserve0.quotient > 0n && pair.reserve1.quotient > 0n)
}

/** The same price with the currency itself (native or token) as its base. */
function rebase(currency: Currency, price: Price<Token, Token>): Price<Currency, Token> {
  return new Price(currency, price.quoteCurrency, price.denominator, price.numerator)
}

/**
 * A currency's price in USDC from three classic pairs read on chain:
 * (currency, wrapped native), (currency, USDC) and (wrapped native, USDC).
 * The direct USDC pair is used when it holds more USDC than the wrapped-native
 * pair's native side is worth; otherwise the price goes through the native token.
 */
export function usdPriceFromPairs(
  currency: Currency,
  usdc: Token,
  wrappedNative: Token,
  [viaNative, direct, nativeUsdc]: readonly [Pair | null | undefined, Pair | null | undefined, Pair | null | undefined],
): Price<Currency, Token> | undefined {
  const token = currency.wrapped
  if (token.equals(usdc)) return new Price(currency, usdc, 1n, 1n)
  if (token.equals(wrappedNative)) return counts(nativeUsdc) ? rebase(currency, nativeUsdc.priceOf(wrappedNative)) : undefined

  const nativeSideValue = viaNative && counts(nativeUsdc) ? nativeUsdc.priceOf(wrappedNative).quote(viaNative.reserveOf(wrappedNative)).quotient : 0n
  if (counts(direct) && direct.reserveOf(usdc).quotient > nativeSideValue) return rebase(currency, direct.priceOf(token))
  if (counts(viaNative) && counts(nativeUsdc)) return rebase(currency, viaNative.priceOf(token).multiply(nativeUsdc.priceOf(wrappedNative)))
  return undefined
}
