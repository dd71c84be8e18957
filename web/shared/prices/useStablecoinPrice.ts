import { useMemo } from 'react'
import { CurrencyAmount, Price, TradeType, type Currency, type Token } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useBestAMMTrade } from '../../frame/routing/useBestAMMTrade'
import { priceFromStablecoinTrade } from './stablecoinPrice'
import { priceTokens } from './usdcToken'

// the trade that prices a currency buys this many USDC with it
const PRICING_USDC = 5n

export interface StablecoinPriceOptions {
  enabled?: boolean
  hideIfPriceImpactTooHigh?: boolean
}

/**
 * A currency's price in USDC from the best trade buying 5 USDC with it,
 * searched by the second quote worker (3 hops, 4 splits); 1 for USDC itself,
 * nothing for a currency of another chain than the active one.
 */
export function useStablecoinPrice(
  currency: Currency | undefined | null,
  { enabled = true, hideIfPriceImpactTooHigh = false }: StablecoinPriceOptions = {},
): Price<Currency, Token> | undefined {
  const { chainId } = useActiveChainId()
  const { usdc } = priceTokens(chainId)
  const onChain = Boolean(currency && currency.chainId === chainId)
  const isUsdc = Boolean(currency && usdc && currency.wrapped.equals(usdc))
  const amount = useMemo(() => (usdc ? CurrencyAmount.fromRawAmount(usdc, PRICING_USDC * 10n ** BigInt(usdc.decimals)) : undefined), [usdc])
  const { trade } = useBestAMMTrade({
    amount,
    currency: currency ?? undefined,
    baseCurrency: usdc,
    tradeType: TradeType.EXACT_OUTPUT,
    maxHops: 3,
    maxSplits: 4,
    type: 'api',
    enabled: enabled && onChain && !isUsdc && Boolean(amount),
  })
  return useMemo(() => {
    if (!currency || !usdc || !onChain) return undefined
    if (isUsdc) return new Price(currency, usdc, 1n, 1n)
    if (!enabled) return undefined
    return priceFromStablecoinTrade(currency, usdc, trade, hideIfPriceImpactTooHigh)
  }, [currency, usdc, onChain, isUsdc, enabled, trade, hideIfPriceImpactTooHigh])
}
