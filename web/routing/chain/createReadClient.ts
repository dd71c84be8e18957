import { createClient, fallback, http, type Chain, type Client, type PublicActions, type Transport } from 'viem'
import { call, getBalance, getBlock, getBlockNumber, getGasPrice, multicall, readContract, simulateContract, watchBlocks } from 'viem/actions'

/** Every read gives up after this long, so a dead endpoint falls through to the next. */
export const RPC_TIMEOUT_MS = 10_000
const CLIENT_POLLING_INTERVAL = 10_000

const BATCH_SIZE_BYTES = 204_800
const BATCH_WAIT_MS = 16

// Only the reads the front end makes. Binding viem's whole public action set
// would ship every action (names, filters, proofs, ...) in the first load.
const readActions = { call, getBalance, getBlock, getBlockNumber, getGasPrice, multicall, readContract, simulateContract, watchBlocks }
const sendingActionNames = ['estimateContractGas', 'estimateGas', 'getTransaction', 'getTransactionReceipt', 'waitForTransactionReceipt'] as const
const loadSendingActions = () => import('./sendingActions')

export type ReadActions = Pick<PublicActions<Transport, Chain>, keyof typeof readActions | (typeof sendingActionNames)[number]>
export type ReadClient = Client & ReadActions

/** Adds the front end's read actions to a bare client, as methods bound to it. */
export function withReadActions(client: Client): ReadClient {
  return client.extend((base) => {
    const bound: Record<string, (args?: unknown) => unknown> = {}
    for (const [name, action] of Object.entries(readActions)) {
      bound[name] = (args) => (action as (client: Client, args?: unknown) => unknown)(base, args)
    }
    for (const name of sendingActionNames) {
      bound[name] = async (args) => ((await loadSendingActions())[name] as (client: Client, args?: unknown) => unknown)(base, args)
    }
    return bound as unknown as ReadActions
  }) as ReadClient
}

/**
 * A read-only client over the endpoints in list order (no ranking, so a
 * user's own endpoint stays first), with contract reads batched through the
 * chain's Multicall3. Shared by the page's clients and route finding.
 */
export function createReadClient(chain: Chain, urls: string[], transportSignal?: AbortSignal): ReadClient {
  const transports = urls.map((url) => http(url, { timeout: RPC_TIMEOUT_MS, fetchOptions: transportSignal ? { signal: transportSignal } : undefined }))
  return withReadActions(
    createClient({
      chain,
      transport: fallback(transports, { rank: false }),
      batch: { multicall: { batchSize: BATCH_SIZE_BYTES, wait: BATCH_WAIT_MS } },
      pollingInterval: CLIENT_POLLING_INTERVAL,
    }),
  )
}
