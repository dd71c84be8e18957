import { decodeFunctionResult, encodeFunctionData, multicall3Abi, type Hex } from 'viem'
import type { ContractRead, ReadResult } from './reader'

/** One `eth_call` of the chain's Multicall3 contract, and the endpoint it goes to. */
export interface RoundRequest {
  url: string
  to: string
  data: Hex
}

/**
 * A round a page's early script sent while the document was still loading,
 * with the moment it left (milliseconds since the epoch) and the answered
 * `eth_call` result; the answer rejects when the round failed.
 */
export interface EarlyRound extends RoundRequest {
  at: number
  answer: Promise<Hex>
}

/** Where the early scripts leave their rounds, by name. */
export const EARLY_ROUNDS_GLOBAL = '__earlyRounds'

/**
 * The `aggregate3` call data that asks every read in one round, in order and
 * each allowed to fail, as the read client's multicall asks them.
 */
export function multicallCallData(reads: readonly ContractRead[]): Hex {
  const calls = reads.map((read) => ({
    target: read.address,
    allowFailure: true,
    callData: encodeFunctionData({ abi: read.abi, functionName: read.functionName, args: read.args } as never),
  }))
  return encodeFunctionData({ abi: multicall3Abi, functionName: 'aggregate3', args: [calls] })
}

/**
 * The answers of an `aggregate3` result, read by read, as the read client's
 * multicall gives them: a reverted call or one that returned nothing is a
 * failure, any other is decoded with its own function. An answer with
 * another number of results than reads is refused.
 */
export function decodeMulticallAnswer(reads: readonly ContractRead[], data: Hex): ReadResult[] {
  const results = decodeFunctionResult({ abi: multicall3Abi, functionName: 'aggregate3', data }) as readonly { success: boolean; returnData: Hex }[]
  if (results.length !== reads.length) throw new Error(`multicall answered ${results.length} results for ${reads.length} reads`)
  return results.map(({ success, returnData }, i) => {
    const read = reads[i]
    if (!success) return { status: 'failure', error: new Error(`${read.functionName} reverted`) }
    if (returnData === '0x') return { status: 'failure', error: new Error(`${read.functionName} returned no data`) }
    try {
      return { status: 'success', result: decodeFunctionResult({ abi: read.abi, functionName: read.functionName, args: read.args, data: returnData } as never) }
    } catch (error) {
      return { status: 'failure', error }
    }
  })
}

const sameRequest = (a: RoundRequest, b: RoundRequest) =>
  a.url === b.url && a.to.toLowerCase() === b.to.toLowerCase() && a.data.toLowerCase() === b.data.toLowerCase()

/**
 * Takes the early round of this name once, when it asked exactly `wanted`
 * (same endpoint, contract and call data) no longer than `maxAgeMs` ago;
 * otherwise nothing, and the caller reads as usual. A round that does not
 * match is left alone: it was not this reader's.
 */
export function takeEarlyRound(
  rounds: Record<string, EarlyRound | undefined> | undefined,
  name: string,
  wanted: RoundRequest,
  now: number,
  maxAgeMs: number,
): Promise<Hex> | undefined {
  const round = rounds?.[name]
  if (!round || !sameRequest(round, wanted)) return undefined
  delete rounds[name]
  return now - round.at <= maxAgeMs ? round.answer : undefined
}
