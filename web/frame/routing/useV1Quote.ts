import { useQuery } from '@tanstack/react-query'
import type { Currency, CurrencyAmount } from '../../exchange'
import type { V1Quote } from '../../routing/v1/v1Quote'
import { useDebounce } from '../hooks/useDebounce'
import { v1QuoteQuery } from './queries'

export interface UseV1QuoteParams {
  amount?: CurrencyAmount<Currency>
  outputCurrency?: Currency
  enabled?: boolean
  chainId?: number
}

/** A one-hop quote through the V1 pair, offered when route finding finds nothing. */
export function useV1Quote({ amount, outputCurrency, enabled = true, chainId }: UseV1QuoteParams): { quote: V1Quote | null; isLoading: boolean } {
  const debouncedAmount = useDebounce(amount, 500)
  const options = v1QuoteQuery(debouncedAmount, outputCurrency, chainId)
  const { data, isLoading } = useQuery({ ...options, enabled: enabled && options.enabled })
  return { quote: data ?? null, isLoading }
}
