import type { Abi, PublicClient } from 'viem'
import type { Call } from './callKeys'
import { RetryableError } from './retry'

export const multicall3TryAbi = [
  {
    type: 'function',
    name: 'tryBlockAndAggregate',
    stateMutability: 'payable',
    inputs: [
      { name: 'requireSuccess', type: 'bool' },
      {
        name: 'calls',
        type: 'tuple[]',
        components: [
          { name: 'target', type: 'address' },
          { name: 'callData', type: 'bytes' },
        ],
      },
    ],
    outputs: [
      { name: 'blockNumber', type: 'uint256' },
      { name: 'blockHash', type: 'bytes32' },
      {
        name: 'returnData',
        type: 'tuple[]',
        components: [
          { name: 'success', type: 'bool' },
          { name: 'returnData', type: 'bytes' },
        ],
      },
    ],
  },
  {
    type: 'function',
    name: 'getEthBalance',
    stateMutability: 'view',
    inputs: [{ name: 'addr', type: 'address' }],
    outputs: [{ name: 'balance', type: 'uint256' }],
  },
] as const satisfies Abi

export interface ChunkResult {
  results: { success: boolean; returnData: string }[]
  blockNumber: number
}

/** What the chunk fetcher needs of a read client: a simulated contract call at a block. */
export type ChunkReader = (address: string, calls: Call[], blockNumber: number) => Promise<{ blockNumber: bigint; returnData: readonly { success: boolean; returnData: string }[] }>

export function clientChunkReader(client: PublicClient): ChunkReader {
  return async (multicall, calls, blockNumber) => {
    const { result } = await client.simulateContract({
      address: multicall as `0x${string}`,
      abi: multicall3TryAbi,
      functionName: 'tryBlockAndAggregate',
      args: [false, calls.map((c) => ({ target: c.address as `0x${string}`, callData: c.callData as `0x${string}` }))],
      blockNumber: BigInt(blockNumber),
    })
    const [answered, , returnData] = result
    return { blockNumber: answered, returnData }
  }
}

function errorText(error: unknown): string {
  const e = error as { message?: string; details?: string; data?: { message?: string }; shortMessage?: string } | undefined
  return [e?.message, e?.details, e?.shortMessage, e?.data?.message, typeof error === 'string' ? error : '']
    .filter(Boolean)
    .join(' ')
}

function errorCode(error: unknown): number | undefined {
  let e = error as { code?: number; cause?: unknown } | undefined
  for (let depth = 0; e && depth < 5; depth += 1) {
    if (typeof e.code === 'number') return e.code
    e = e.cause as typeof e
  }
  return undefined
}

/** One batched read of up to 500 calls at a block, halving on gas exhaustion. */
export async function fetchChunk(read: ChunkReader, multicall: string, chunk: Call[], blockNumber: number): Promise<ChunkResult> {
  console.debug('Fetching chunk', chunk.length, blockNumber)
  try {
    const answer = await read(multicall, chunk, blockNumber)
    const answered = Number(answer.blockNumber)
    if (answered < blockNumber) console.debug(`Fetched results for old block number: ${answered} vs. ${blockNumber}`)
    return { results: answer.returnData.map((r) => ({ success: r.success, returnData: r.returnData })), blockNumber: answered }
  } catch (error) {
    const text = errorText(error)
    const code = errorCode(error)
    if (code === -32000 || text.includes('header not found')) {
      throw new RetryableError(`header not found for block number ${blockNumber}`)
    }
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
