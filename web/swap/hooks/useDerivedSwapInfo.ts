import { useMemo } from 'react'
import { useAccount } from 'wagmi'
import {
  Field,
  TradeType,
  computeSlippageAdjustedAmounts,
  computeTradePriceBreakdown,
  tryParseAmount,
  warningSeverity,
  type Currency,
  type CurrencyAmount,
  type SmartTrade,
} from '../../exchange'
import { useCurrencyBalances } from '../../frame/balances/hooks'
import { useBestAMMTrade } from '../../frame/routing/useBestAMMTrade'
import { useV1Quote } from '../../frame/routing/useV1Quote'
import { useUserSlippage } from '../../frame/settings/useSettings'
import { useCurrency } from '../../frame/tokens/hooks'
import { quoteLoading, quotesAmount, swapInputError, v1QuoteEnabled, v1TradeFor, type Severity } from '../state'
import { blockedRecipientAddresses } from './blockedRecipients'
import { useRoutingPreferences } from './useRoutingPreferences'
import { useSwapState } from './swapStore'

/** Everything the form derives from the swap state: currencies, balances, the quote and its checks. */
export function useDerivedSwapInfo() {
  const state = useSwapState()
  const { independentField, typedValue, recipient } = state
  const { address: account } = useAccount()
  const inputCurrency = useCurrency(state[Field.INPUT].currencyId) ?? undefined
  const outputCurrency = useCurrency(state[Field.OUTPUT].currencyId) ?? undefined
  const [slippage] = useUserSlippage()
  const preferences = useRoutingPreferences()

  const isExactIn = independentField === Field.INPUT
  const typedCurrency = isExactIn ? inputCurrency : outputCurrency
  const otherCurrency = isExactIn ? outputCurrency : inputCurrency
  const parsedAmount = useMemo(() => tryParseAmount(typedValue, typedCurrency), [typedValue, typedCurrency])

  const best = useBestAMMTrade({
    amount: parsedAmount,
    currency: otherCurrency,
    baseCurrency: typedCurrency,
    tradeType: isExactIn ? TradeType.EXACT_INPUT : TradeType.EXACT_OUTPUT,
    v2Swap: preferences.v2Swap,
    v3Swap: preferences.v3Swap,
    stableSwap: preferences.stableSwap,
    enabled: preferences.v2Swap || preferences.v3Swap || preferences.stableSwap,
  })
  // a trade found for an earlier amount (kept on screen while the new one is searched) is never shown as this amount's quote
  const trade: SmartTrade | undefined = typedValue && quotesAmount(best.trade, parsedAmount, isExactIn) ? best.trade : undefined

  const v1 = useV1Quote({
    amount: parsedAmount,
    outputCurrency,
    chainId: parsedAmount?.currency.chainId,
    enabled: v1QuoteEnabled({
      v2Swap: preferences.v2Swap,
      independentField,
      hasAmount: Boolean(parsedAmount),
      hasOutputCurrency: Boolean(outputCurrency),
      hasTrade: Boolean(trade),
    }),
  })
  // the V1 quote stands in only while route finding has nothing, and only for the amount now typed
  const v1Trade = useMemo(() => (!trade && isExactIn ? v1TradeFor(v1.quote, parsedAmount) : undefined), [trade, isExactIn, v1.quote, parsedAmount])

  const loading = quoteLoading({
    tradeLoading: Boolean(typedValue) && best.isLoading && !best.error,
    v1Loading:
      v1.isLoading &&
      v1QuoteEnabled({
        v2Swap: preferences.v2Swap,
        independentField,
        hasAmount: Boolean(parsedAmount),
        hasOutputCurrency: Boolean(outputCurrency),
        hasTrade: Boolean(trade),
      }),
    typedValue: parsedAmount ? typedValue : '',
    hasTrade: Boolean(trade || v1Trade),
    hasError: Boolean(best.error) || (!best.isLoading && !best.trade),
  })

  const [inputBalance, outputBalance] = useCurrencyBalances(account, [inputCurrency, outputCurrency])
  const anyTrade = trade ?? v1Trade
  const slippageAdjusted = useMemo(() => computeSlippageAdjustedAmounts(anyTrade, slippage), [anyTrade, slippage])
  const breakdown = useMemo(() => computeTradePriceBreakdown(anyTrade), [anyTrade])
  const severity = warningSeverity(breakdown.priceImpactWithoutFee) as Severity

  const routeTokens = useMemo(() => (trade ? trade.routes.flatMap((route) => route.path.filter((c) => c.isToken).map((c) => c.wrapped.address)) : []), [trade])
  const inputError = swapInputError({
    account,
    parsedAmount,
    inputCurrency,
    outputCurrency,
    blockedRecipients: [...blockedRecipientAddresses(), ...routeTokens],
    inputBalance,
    maximumAmountIn: trade ? slippageAdjusted[Field.INPUT] : undefined,
  })

  return {
    account,
    state,
    recipient,
    inputCurrency,
    outputCurrency,
    parsedAmount,
    inputBalance: inputBalance as CurrencyAmount<Currency> | undefined,
    outputBalance: outputBalance as CurrencyAmount<Currency> | undefined,
    trade,
    tradeError: best.error,
    refreshTrade: best.refresh,
    v1Trade,
    v1Loading: v1.isLoading,
    loading,
    slippage,
    slippageAdjusted,
    priceImpactWithoutFee: breakdown.priceImpactWithoutFee,
    lpFeeAmount: breakdown.lpFeeAmount,
    severity,
    inputError,
  }
}
