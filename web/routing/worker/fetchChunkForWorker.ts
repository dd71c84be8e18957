import type { ReadClient } from '../chain/createReadClient'

import { clientChunkReader, fetchChunk, type ChunkCall } from '../chain/fetchChunk'
import { requireRoutingSettings } from '../config/settings'
import type { ChunkResult } from './protocol'

/** A "multicallChunk" request answered over a read client, with the block number as text for the message. */
export async function fetchChunkForWorker(client: ReadClient, chainId: number, chunk: ChunkCall[], minBlockNumber: bigint): Promise<ChunkResult> {
  const answer = await fetchChunk(clientChunkReader(client), requireRoutingSettings(chainId).multicall3, chunk, minBlockNumber)
  return { results: answer.results, blockNumber: answer.blockNumber.toString() }
}
