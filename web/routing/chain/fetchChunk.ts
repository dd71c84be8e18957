import { parseAbi, type PublicClient } from 'viem'
import { requireRoutingSettings } from '../config/settings'
import type { ChunkResult } from '../worker/protocol'

const MULTICALL3_ABI = parseAbi([
  'function tryBlockAndAggregate(bool requireSuccess, (address target, bytes callData)[] calls) returns (uint256 blockNumber, bytes32 blockHash, (bool success, bytes returnData)[] returnData)',
])

/** A failure worth asking again for: the node has not seen the block yet. */
export class RetryableError extends Error {
  public constructor(message: string) {
    super(message)
    this.name = 'RetryableError'
  }
}

function errorCode(error: unknown): number | undefined {
  let e = error as { code?: unknown; cause?: unknown } | undefined
  for (let depth = 0; e && depth < 5; depth++, e = e.cause as typeof e) if (typeof e.code === 'number') return e.code
  return undefined
}

function errorText(error: unknown): string {
  return error instanceof Error ? `${error.message} ${(error as { details?: string }).details ?? ''}` : String(error)
}

/**
 * One chunk of the page's reads through Multicall3 at `minBlockNumber`. A
 * chunk too big for the node's gas is halved until it fits.
 */
export async function fetchChunk(
  client: PublicClient,
  chainId: number,
  chunk: { address: `0x${string}`; callData: `0x${string}` }[],
  minBlockNumber: bigint,
): Promise<ChunkResult> {
  const multicall3 = requireRoutingSettings(chainId).multicall3
  try {
    const [blockNumber, , results] = await client.readContract({
      address: multicall3,
      abi: MULTICALL3_ABI,
      functionName: 'tryBlockAndAggregate',
      args: [false, chunk.map((c) => ({ target: c.address, callData: c.callData }))],
      blockNumber: minBlockNumber,
    } as never) as readonly [bigint, `0x${string}`, readonly { success: boolean; returnData: `0x${string}` }[]]
    if (blockNumber < minBlockNumber) console.debug(`Fetched results for old block number: ${blockNumber} vs. ${minBlockNumber}`)
    return { results: results.map((r) => ({ success: r.success, returnData: r.returnData })), blockNumber: blockNumber.toString() }
  } catch (error) {
    const code = errorCode(error)
    const text = errorText(error)
    if (code === -32000 || text.includes('header not found')) throw new RetryableError(`header not found for block number ${minBlockNumber}`)
    if ((code === -32603 || text.includes('execution ran out of gas')) && chunk.length > 1) {
      const half = Math.floor(chunk.length / 2)
      const [first, second] = await Promise.all([
        fetchChunk(client, chainId, chunk.slice(0, half), minBlockNumber),
        fetchChunk(client, chainId, chunk.slice(half), minBlockNumber),
      ])
      return { results: [...first.results, ...second.results], blockNumber: second.blockNumber }
    }
    console.error('Failed to fetch chunk inside retry', error)
    throw error
  }
}
