import { createPublicClient, defineChain, fallback, http, type PublicClient } from 'viem'
import { requireRoutingSettings } from '../config/settings'

const RPC_TIMEOUT_MS = 10_000
const BATCH_SIZE_BYTES = 204_800
const BATCH_WAIT_MS = 16
const POLLING_INTERVAL_MS = 10_000
const CUSTOM_RPC_STORAGE_KEY = 'custom_rpc_endpoint'

/** The user's own endpoint, only where local storage exists (never in a worker) and only an http(s) URL. */
function customRpcFromStorage(): string | undefined {
  try {
    if (typeof localStorage === 'undefined') return undefined
    const raw = localStorage.getItem(CUSTOM_RPC_STORAGE_KEY)
    if (raw === null) return undefined
    let value: unknown = raw
    try {
      value = JSON.parse(raw)
    } catch {
      // a plain URL is accepted as well
    }
    return typeof value === 'string' && value.startsWith('http') ? value : undefined
  } catch (error) {
    console.error('Failed to read custom RPC from localStorage:', error)
    return undefined
  }
}

const clients = new Map<number, PublicClient>()

/**
 * Route finding's read client for a chain: the endpoints in order without
 * ranking, 10-second time limit, reads batched through Multicall3.
 */
export function getRoutingClient(chainId: number): PublicClient {
  let client = clients.get(chainId)
  if (client) return client
  const settings = requireRoutingSettings(chainId)
  const custom = customRpcFromStorage()
  const urls = custom ? [custom, ...settings.rpcUrls] : settings.rpcUrls
  const chain = defineChain({
    id: chainId,
    name: 'PulseChain',
    nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
    rpcUrls: { default: { http: urls } },
    contracts: { multicall3: { address: settings.multicall3 } },
  })
  client = createPublicClient({
    chain,
    transport: fallback(
      urls.map((url) => http(url, { timeout: RPC_TIMEOUT_MS })),
      { rank: false },
    ),
    batch: { multicall: { batchSize: BATCH_SIZE_BYTES, wait: BATCH_WAIT_MS } },
    pollingInterval: POLLING_INTERVAL_MS,
  }) as PublicClient
  clients.set(chainId, client)
  return client
}

/** Drops clients built from older settings. */
export function resetRoutingClients(): void {
  clients.clear()
}
