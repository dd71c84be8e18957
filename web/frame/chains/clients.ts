import { createClient, http } from 'viem'
import { createReadClient, RPC_TIMEOUT_MS, withReadActions, type ReadClient } from '../../routing/chain/createReadClient'
import { getCustomRpcFromStorage, getRpcUrlsForChain, PUBLIC_RPC_NODES } from './rpc'
import { SUPPORTED_CHAINS } from './supported'
import { ChainId } from './chainId'

export interface PublicClientOptions {
  transportSignal?: AbortSignal
  customRpcUrl?: string
}

/** One read-only client per supported chain, trying the endpoints in list order. */
export function createViemPublicClients({ transportSignal, customRpcUrl }: PublicClientOptions = {}) {
  const clients = {} as Record<ChainId, ReadClient>
  for (const chain of SUPPORTED_CHAINS) {
    const custom = customRpcUrl ?? getCustomRpcFromStorage(chain.id)
    clients[chain.id as ChainId] = createReadClient(chain, getRpcUrlsForChain(chain.id, custom), transportSignal)
  }
  return clients
}

let preloaded: Record<ChainId, ReadClient> | undefined

/** The client of a chain from the map built once per page load (a changed custom RPC needs a reload). */
export function getViemClients(chainId: ChainId): ReadClient {
  if (!preloaded) preloaded = createViemPublicClients()
  return preloaded[chainId]
}

export function publicClient(chainId: ChainId): ReadClient {
  const client = getViemClients(chainId)
  if (client) return client
  const url = getCustomRpcFromStorage(chainId) ?? PUBLIC_RPC_NODES[ChainId.ETHEREUM][0]
  const chain = SUPPORTED_CHAINS[0]
  return withReadActions(createClient({ chain, transport: http(url, { timeout: RPC_TIMEOUT_MS }) }))
}
