import { useMemo } from 'react'
import type { Currency, Price, Token } from '../../exchange'
import { PoolState } from '../liquidity/lookupState'
import { usePairs } from '../liquidity/usePairs'
import { usdPriceFromPairs } from './usdPriceFromPairs'
import { priceTokens } from './usdcToken'

/** `useUSDPrice` with whether its pair reads are still loading. */
export function useUSDPriceWithLoading(currency: Currency | undefined | null): { price: Price<Currency, Token> | undefined; loading: boolean } {
  const { usdc, wrappedNative } = priceTokens(currency?.chainId)
  const pairs = usePairs(
    useMemo(
      () => [
        [currency, wrappedNative],
        [currency, usdc],
        [wrappedNative, usdc],
      ],
      [currency, usdc, wrappedNative],
    ),
  )
  return useMemo(() => {
    if (!currency || !usdc || !wrappedNative) return { price: undefined, loading: false }
    const price = usdPriceFromPairs(currency, usdc, wrappedNative, [pairs[0][1], pairs[1][1], pairs[2][1]])
    return { price, loading: !price && pairs.some(([state]) => state === PoolState.LOADING) }
  }, [currency, usdc, wrappedNative, pairs])
}

/** A currency's price in USDC from the classic pairs with the wrapped native token and with USDC. */
export function useUSDPrice(currency: Currency | undefined | null): Price<Currency, Token> | undefined {
  return useUSDPriceWithLoading(currency).price
}
