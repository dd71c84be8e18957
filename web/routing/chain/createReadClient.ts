import { createPublicClient, fallback, http, type Chain, type PublicClient } from 'viem'

/** Every read gives up after this long, so a dead endpoint falls through to the next. */
export const RPC_TIMEOUT_MS = 10_000
const CLIENT_POLLING_INTERVAL = 10_000

const BATCH_SIZE_BYTES = 204_800
const BATCH_WAIT_MS = 16

/**
 * A read-only client over the endpoints in list order (no ranking, so a
 * user's own endpoint stays first), with contract reads batched through the
 * chain's Multicall3. Shared by the page's clients and route finding.
 */
export function createReadClient(chain: Chain, urls: string[], transportSignal?: AbortSignal): PublicClient {
  const transports = urls.map((url) => http(url, { timeout: RPC_TIMEOUT_MS, fetchOptions: transportSignal ? { signal: transportSignal } : undefined }))
  return createPublicClient({
    chain,
    transport: fallback(transports, { rank: false }),
    batch: { multicall: { batchSize: BATCH_SIZE_BYTES, wait: BATCH_WAIT_MS } },
    pollingInterval: CLIENT_POLLING_INTERVAL,
  }) as PublicClient
}
