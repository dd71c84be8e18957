import { describe, expect, it, vi } from 'vitest'
import { fetchChunk, RetryableError } from '../chain/fetchChunk'

const A = '0x' + '11'.repeat(20)
const call = (n: number) => ({ address: A, callData: '0x' + n.toString(16).padStart(8, '0') })

describe('fetching one Multicall3 chunk', () => {
  it('halves chunks that run out of gas and keeps the order', async () => {
    const sizes: number[] = []
    const read = vi.fn(async (_m: string, calls: { callData: string }[], block: bigint = 0n) => {
      sizes.push(calls.length)
      if (calls.length > 2) throw Object.assign(new Error('execution ran out of gas'), { code: -32603 })
      return { blockNumber: block, returnData: calls.map((c) => ({ success: true, returnData: c.callData })) }
    })
    const calls = [1, 2, 3, 4, 5].map(call)
    const { results, blockNumber } = await fetchChunk(read, A, calls, 10n)
    expect(results.map((r) => r.returnData)).toEqual(calls.map((c) => c.callData))
    expect(sizes).toEqual([5, 2, 3, 1, 2])
    expect(blockNumber).toBe(10n)
  })

  it.each([
    ['"header not found" in the text', new Error('header not found'), true, 'header not found for block number 10'],
    ['code -32000 deep in the cause chain', { cause: { cause: { code: -32000, message: 'x' } } }, true, 'header not found for block number 10'],
    ['any other failure', new Error('nope'), false, 'nope'],
    // a single call that runs out of gas cannot be split
    ['a single call out of gas', Object.assign(new Error('execution ran out of gas'), { code: -32603 }), false, 'execution ran out of gas'],
  ])('%s', async (_name, failure, retryable, message) => {
    const error = await fetchChunk(async () => Promise.reject(failure), A, [call(1)], 10n).then(
      () => undefined,
      (e: Error) => e,
    )
    expect(error?.message).toBe(message)
    expect(error instanceof RetryableError).toBe(retryable)
  })
})
