import { useQuery } from '@tanstack/react-query'
import { useMemo } from 'react'
import { Price, type Currency, type CurrencyAmount, type Token } from '../../exchange'
import { nativeUsdPriceQuery } from './dexscreener/queries'
import { useStablecoinPrice } from './useStablecoinPrice'
import { useUSDPriceWithLoading } from './useUSDPrice'
import { priceTokens } from './usdcToken'

// dollar prices from the statistics service carry at most this many decimals here
const SERVICE_PRICE_SCALE = 10n ** 12n

/** A dollar price (a float from the statistics service) as a price of the currency in USDC. */
export function priceFromDollars(currency: Currency, usdc: Token, dollars: number): Price<Currency, Token> | undefined {
  if (!Number.isFinite(dollars) || dollars <= 0) return undefined
  const scaled = BigInt(Math.round(dollars * Number(SERVICE_PRICE_SCALE)))
  if (scaled === 0n) return undefined
  return new Price(currency, usdc, SERVICE_PRICE_SCALE * 10n ** BigInt(currency.decimals), scaled * 10n ** BigInt(usdc.decimals))
}

/**
 * A currency's price in USDC for showing dollar values: the classic pairs on
 * chain first; when they give none, the stable-coin trade; for the native
 * currency, last, the statistics service's wrapped native / USDC pair.
 */
export function useCurrencyUsdPrice(currency: Currency | undefined | null): Price<Currency, Token> | undefined {
  const { price: fromPairs, loading } = useUSDPriceWithLoading(currency)
  const fromTrade = useStablecoinPrice(currency, { enabled: Boolean(currency) && !fromPairs && !loading })
  const { usdc, wrappedNative } = priceTokens(currency?.chainId)
  const isNative = Boolean(currency && wrappedNative && currency.wrapped.equals(wrappedNative))
  const options = nativeUsdPriceQuery(currency?.chainId, wrappedNative?.address, usdc?.address)
  const { data: nativeDollars } = useQuery({ ...options, enabled: options.enabled && isNative && !fromPairs && !fromTrade && !loading })
  return useMemo(() => {
    if (fromPairs ?? fromTrade) return fromPairs ?? fromTrade
    if (!currency || !usdc || !isNative || nativeDollars === undefined) return undefined
    return priceFromDollars(currency, usdc, nativeDollars)
  }, [fromPairs, fromTrade, currency, usdc, isNative, nativeDollars])
}

/** An amount's value in USDC; nothing while no price is known. */
export function useUSDCurrencyAmount(currency: Currency | undefined | null, amount: CurrencyAmount<Currency> | undefined): CurrencyAmount<Token> | undefined {
  const price = useCurrencyUsdPrice(currency)
  return useMemo(() => {
    if (!price || !amount || !amount.currency.equals(price.baseCurrency)) return undefined
    return price.quote(amount)
  }, [price, amount])
}
