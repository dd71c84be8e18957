import { useQuery } from '@tanstack/react-query'
import type { Currency, CurrencyAmount } from '../../exchange'
import { getRoutingClient } from '../chain/readClient'
import { ensureRoutingConfigured } from '../config/deployment'
import { fetchV1Quote, type V1Quote } from '../v1/v1Quote'
import { useDebounce } from './useDebounce'

export interface UseV1QuoteParams {
  amount?: CurrencyAmount<Currency>
  outputCurrency?: Currency
  enabled?: boolean
  chainId?: number
}

/** A one-hop quote through the V1 pair, offered when route finding finds nothing. */
export function useV1Quote({ amount, outputCurrency, enabled = true, chainId }: UseV1QuoteParams): { quote: V1Quote | null; isLoading: boolean } {
  const debouncedAmount = useDebounce(amount, 500)
  const inputAddress = debouncedAmount?.currency.wrapped.address
  const outputAddress = outputCurrency?.wrapped.address
  const raw = debouncedAmount?.quotient.toString()
  const { data, isLoading } = useQuery({
    queryKey: ['v1Quote', inputAddress, outputAddress, raw, chainId],
    queryFn: async () => {
      const settings = ensureRoutingConfigured()
      if (!settings.v1Factory || chainId === undefined) return null
      return fetchV1Quote(getRoutingClient(chainId), settings.v1Factory, debouncedAmount!, outputCurrency!)
    },
    enabled: Boolean(enabled && debouncedAmount && outputCurrency && chainId !== undefined && debouncedAmount.quotient > 0n),
    staleTime: 10_000,
    retry: false,
  })
  return { quote: data ?? null, isLoading }
}
