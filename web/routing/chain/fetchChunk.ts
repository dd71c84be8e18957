import type { ReadClient } from './createReadClient'

import { multicall3Abi } from '../contracts/abis'

type Hex = `0x${string}`

/** A failure worth asking again for: the node has not seen the block yet. */
export class RetryableError extends Error {
  public readonly isRetryableError = true as const
  public constructor(message: string) {
    super(message)
    this.name = 'RetryableError'
  }
}

export interface ChunkCall {
  address: string
  callData: string
}

export interface ChunkAnswer {
  results: { success: boolean; returnData: Hex }[]
  blockNumber: bigint
}

/** What the chunk fetcher needs of a read client: one Multicall3 batch at a block (none: the latest). */
export type ChunkReader = (
  multicall: string,
  calls: ChunkCall[],
  blockNumber?: bigint,
) => Promise<{ blockNumber: bigint; returnData: readonly { success: boolean; returnData: string }[] }>

export function clientChunkReader(client: ReadClient): ChunkReader {
  return async (multicall, calls, blockNumber) => {
    // the batch function is payable, so it is simulated rather than read
    const { result } = await client.simulateContract({
      address: multicall as Hex,
      abi: multicall3Abi,
      functionName: 'tryBlockAndAggregate',
      args: [false, calls.map((c) => ({ target: c.address as Hex, callData: c.callData as Hex }))],
      blockNumber,
    })
    const [answered, , returnData] = result
    return { blockNumber: answered, returnData }
  }
}

function errorText(error: unknown): string {
  const e = error as { message?: string; details?: string; data?: { message?: string }; shortMessage?: string } | undefined
  return [e?.message, e?.details, e?.shortMessage, e?.data?.message, typeof error === 'string' ? error : ''].filter(Boolean).join(' ')
}

function errorCode(error: unknown): number | undefined {
  let e = error as { code?: unknown; cause?: unknown } | undefined
  for (let depth = 0; e && depth < 5; depth += 1) {
    if (typeof e.code === 'number') return e.code
    e = e.cause as typeof e
  }
  return undefined
}

/**
 * One batched read through Multicall3 at a block. A chunk too big for the
 * node's gas is halved until it fits; a node that has not seen the block
 * gives a RetryableError.
 */
export async function fetchChunk(read: ChunkReader, multicall: string, chunk: ChunkCall[], blockNumber?: bigint): Promise<ChunkAnswer> {
  try {
    const answer = await read(multicall, chunk, blockNumber)
    if (blockNumber !== undefined && answer.blockNumber < blockNumber)
      console.debug(`Fetched results for old block number: ${answer.blockNumber} vs. ${blockNumber}`)
    return { results: answer.returnData.map((r) => ({ success: r.success, returnData: r.returnData as Hex })), blockNumber: answer.blockNumber }
  } catch (error) {
    const text = errorText(error)
    const code = errorCode(error)
    if (code === -32000 || text.includes('header not found')) throw new RetryableError(`header not found for block number ${blockNumber}`)
    if ((code === -32603 || text.includes('execution ran out of gas')) && chunk.length > 1) {
      const half = Math.floor(chunk.length / 2)
      const [first, second] = await Promise.all([
        fetchChunk(read, multicall, chunk.slice(0, half), blockNumber),
        fetchChunk(read, multicall, chunk.slice(half), blockNumber),
      ])
      return { results: first.results.concat(second.results), blockNumber: second.blockNumber }
    }
    console.debug('Failed to fetch chunk inside retry', error)
    throw error
  }
}
