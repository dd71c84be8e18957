import type { ReadClient } from './createReadClient'

import { requireRoutingSettings } from '../config/settings'
import { createQuoteProvider } from '../quoting/quoteProvider'
import type { QuoteProvider } from '../types'
import { createGasLimitedMulticall } from './gasLimitedMulticall'
import { getRoutingClient } from './readClient'

// One provider per read client; a client belongs to one deployment's settings.
const providers = new WeakMap<ReadClient, QuoteProvider>()

/**
 * The composite quote provider of a chain over a read client. Refuses a
 * chain whose deployment names no gas-limited multicall or quoters.
 */
export function quoteProviderForChain(chainId: number, client: ReadClient = getRoutingClient(chainId)): QuoteProvider {
  const cached = providers.get(client)
  if (cached) return cached
  const { interfaceMulticall, v3Quoter, mixedRouteQuoter } = requireRoutingSettings(chainId)
  if (!interfaceMulticall || !v3Quoter || !mixedRouteQuoter) throw new Error(`Chain ${chainId} has no on-chain quoting contracts configured`)
  const provider = createQuoteProvider({ v3Quoter, mixedRouteQuoter, multicall: createGasLimitedMulticall(client, interfaceMulticall) })
  providers.set(client, provider)
  return provider
}
