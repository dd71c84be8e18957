import type { Abi, PublicClient } from 'viem'
import type { Address } from './types'

/** One contract read of a batch. */
export interface ContractRead {
  address: Address
  abi: Abi
  functionName: string
  args?: readonly unknown[]
}

/** One answer of a batch, in the order of the reads. */
export type ReadResult = { status: 'success'; result: unknown } | { status: 'failure'; error: unknown }

/**
 * Sends a batch of reads in one round and answers each in order; a call that
 * reverts is answered as a failure, a failed round rejects.
 */
export type BatchReader = (reads: readonly ContractRead[]) => Promise<readonly ReadResult[]>

/**
 * A batch reader over a viem client's multicall, optionally pinned to a
 * block. The batch goes as one call (no splitting by size), so every answer
 * comes from the same block in one request.
 */
export function viemBatchReader(client: Pick<PublicClient, 'multicall'>, blockNumber?: bigint): BatchReader {
  return async (reads) => {
    const results = await client.multicall({
      contracts: reads as never,
      allowFailure: true,
      batchSize: 0,
      ...(blockNumber === undefined ? {} : { blockNumber }),
    })
    return results as readonly ReadResult[]
  }
}

/** A read of the farms failed, so the whole load fails and the last data stay. */
export class FarmReadError extends Error {
  constructor(message: string) {
    super(message)
    this.name = 'FarmReadError'
  }
}

/** The unsigned integer a read answered, or null when it failed or answered something else. */
export function bigintResult(result: ReadResult | undefined): bigint | null {
  if (!result || result.status !== 'success') return null
  const value = result.result
  if (typeof value === 'bigint') return value >= 0n ? value : null
  if (typeof value === 'number' && Number.isSafeInteger(value) && value >= 0) return BigInt(value)
  return null
}

/** Element `index` of a tuple answer as an unsigned integer, or null. */
export function tupleBigint(result: ReadResult | undefined, index: number): bigint | null {
  if (!result || result.status !== 'success' || !Array.isArray(result.result)) return null
  return bigintResult({ status: 'success', result: result.result[index] })
}

/** Throws when any of the given answers is missing. */
export function required<T>(values: readonly (T | null)[], what: string): T[] {
  if (values.some((value) => value === null)) throw new FarmReadError(`farm read failed: ${what}`)
  return values as T[]
}
