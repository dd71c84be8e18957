import { quoteProviderForChain } from '../chain/quoteProviderForChain'
import { getRoutingClient } from '../chain/readClient'
import { getBestTrade } from '../search/getBestTrade'
import { fetchChunkForWorker } from './fetchChunkForWorker'
import type { WorkerDeps } from './handleMessage'

/** What a quote worker searches and reads with: its own read client per chain. */
export function createWorkerDeps(): WorkerDeps {
  return {
    getBestTrade,
    quoteProvider: (chainId) => quoteProviderForChain(chainId),
    readGasPrice: (chainId) => getRoutingClient(chainId).getGasPrice(),
    readBlockNumber: (chainId) => getRoutingClient(chainId).getBlockNumber(),
    fetchChunk: (chainId, chunk, minBlockNumber) => fetchChunkForWorker(getRoutingClient(chainId), chainId, chunk, minBlockNumber),
  }
}
