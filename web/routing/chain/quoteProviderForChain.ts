import type { PublicClient } from 'viem'
import { requireRoutingSettings } from '../config/settings'
import { createQuoteProvider } from '../quoting/quoteProvider'
import type { QuoteProvider } from '../types'
import { createGasLimitedMulticall } from './gasLimitedMulticall'
import { getRoutingClient } from './readClient'

const providers = new Map<string, QuoteProvider>()

/**
 * The composite quote provider of a chain over a read client. Refuses a
 * chain whose deployment names no gas-limited multicall or quoters.
 */
export function quoteProviderForChain(chainId: number, client: PublicClient = getRoutingClient(chainId)): QuoteProvider {
  const key = `${chainId}`
  const cached = client === getRoutingClient(chainId) ? providers.get(key) : undefined
  if (cached) return cached
  const { interfaceMulticall, v3Quoter, mixedRouteQuoter } = requireRoutingSettings(chainId)
  if (!interfaceMulticall || !v3Quoter || !mixedRouteQuoter) throw new Error(`Chain ${chainId} has no on-chain quoting contracts configured`)
  const provider = createQuoteProvider({ v3Quoter, mixedRouteQuoter, multicall: createGasLimitedMulticall(client, interfaceMulticall) })
  if (client === getRoutingClient(chainId)) providers.set(key, provider)
  return provider
}

export function resetQuoteProviders(): void {
  providers.clear()
}
