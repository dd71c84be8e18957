import { chunkCalls, parseCallKey, toCallKey, type Call } from './callKeys'
import { fetchChunk, type ChunkReader } from '../../routing/chain/fetchChunk'
import { CancelledError, retry } from './retry'

export const MAX_CALLS_PER_CHUNK = 500

export interface FetchSink {
  fetching: (calls: Call[], block: number) => void
  update: (results: Record<string, string | null>, block: number) => void
  error: (calls: Call[], block: number) => void
}

export interface InFlight {
  blockNumber: number
  cancellations: (() => void)[]
}

/**
 * Starts the fetches of the outdated keys for one block. Fetches in flight
 * for another block are cancelled first. Returns the new in-flight record.
 */
export function startFetches(
  read: ChunkReader,
  multicall: string,
  outdatedKeys: string[],
  latestBlock: number,
  sink: FetchSink,
  previous: InFlight | undefined,
  retryWait = { minWait: 2500, maxWait: 3500 },
): InFlight {
  if (previous && previous.blockNumber !== latestBlock) previous.cancellations.forEach((cancel) => cancel())
  const calls = [...outdatedKeys].sort().map(parseCallKey)
  const chunks = chunkCalls(calls, MAX_CALLS_PER_CHUNK)
  sink.fetching(calls, latestBlock)
  const cancellations = chunks.map((chunk) => {
    const { promise, cancel } = retry(() => fetchChunk(read, multicall, chunk, BigInt(latestBlock)), { n: Infinity, ...retryWait })
    promise
      .then(({ results, blockNumber }) => {
        const ok: Record<string, string | null> = {}
        const failed: Call[] = []
        chunk.forEach((call, i) => {
          const r = results[i]
          if (r?.success) ok[toCallKey(call)] = r.returnData
          else failed.push(call)
        })
        if (Object.keys(ok).length) sink.update(ok, Number(blockNumber))
        if (failed.length) sink.error(failed, latestBlock)
      })
      .catch((error: unknown) => {
        if (error instanceof CancelledError) return
        const text = String((error as Error)?.message ?? error)
        if (text.includes('revert exception')) return
        console.error('Failed to fetch multicall chunk', chunk, latestBlock, error)
        sink.error(chunk, latestBlock)
      })
    return cancel
  })
  return { blockNumber: latestBlock, cancellations }
}
