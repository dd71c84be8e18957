import { defineChain } from 'viem'
import { requireRoutingSettings, type RoutingSettings } from '../config/settings'
import { createReadClient, type ReadClient } from './createReadClient'

// Clients hang off the settings they were built from, so installing another
// deployment never reuses an old endpoint.
const clientsBySettings = new WeakMap<RoutingSettings, Map<string, ReadClient>>()

/**
 * Route finding's read client for a chain: the endpoints in order without
 * ranking, 10-second time limit, reads batched through Multicall3. The page
 * passes the user's own endpoint, which goes first; workers have no local
 * storage and always use the public endpoints.
 */
export function getRoutingClient(chainId: number, customRpcUrl?: string): ReadClient {
  const settings = requireRoutingSettings(chainId)
  let clients = clientsBySettings.get(settings)
  if (!clients) clientsBySettings.set(settings, (clients = new Map()))
  const key = customRpcUrl ?? ''
  let client = clients.get(key)
  if (client) return client
  const urls = customRpcUrl ? [customRpcUrl, ...settings.rpcUrls] : settings.rpcUrls
  const chain = defineChain({
    id: chainId,
    name: settings.chainName,
    nativeCurrency: settings.nativeCurrency,
    rpcUrls: { default: { http: urls } },
    contracts: { multicall3: { address: settings.multicall3 } },
  })
  client = createReadClient(chain, urls)
  clients.set(key, client)
  return client
}
