import { defineChain, type PublicClient } from 'viem'
import { createReadClient } from '../../frame/chains/readClient'
import { getCustomRpcFromStorage } from '../../frame/chains/rpc'
import { requireRoutingSettings } from '../config/settings'

const clients = new Map<number, PublicClient>()

/**
 * Route finding's read client for a chain: the endpoints in order without
 * ranking, 10-second time limit, reads batched through Multicall3.
 */
export function getRoutingClient(chainId: number): PublicClient {
  let client = clients.get(chainId)
  if (client) return client
  const settings = requireRoutingSettings(chainId)
  // workers have no local storage: they always use the public endpoints
  const custom = getCustomRpcFromStorage(chainId)
  const urls = custom ? [custom, ...settings.rpcUrls] : settings.rpcUrls
  const chain = defineChain({
    id: chainId,
    name: 'PulseChain',
    nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
    rpcUrls: { default: { http: urls } },
    contracts: { multicall3: { address: settings.multicall3 } },
  })
  client = createReadClient(chain, urls)
  clients.set(chainId, client)
  return client
}

/** Drops clients built from older settings. */
export function resetRoutingClients(): void {
  clients.clear()
}
