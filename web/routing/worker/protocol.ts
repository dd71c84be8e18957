import type { MulticallChunkParams, RouterGetParams } from './schema'
import type { SerializedTrade } from './serialization'

export type WorkerCommand = { cmd: 'getBestTrade'; params: RouterGetParams } | { cmd: 'multicallChunk'; params: MulticallChunkParams }

export type WorkerReply<T = unknown> = { success: true; result: T } | { success: false; error: unknown }

export type WorkerResponseMessage<T = unknown> = [number, WorkerReply<T>]

export interface ChunkResult {
  results: { success: boolean; returnData: `0x${string}` }[]
  blockNumber: string
}

export type BestTradeResult = SerializedTrade | null
