import { describe, expect, it, vi } from 'vitest'
import { encodeFunctionResult, parseAbi } from 'viem'
import { chunkCalls, parseCallKey, toCallKey } from './callKeys'
import { INVALID_CALL_STATE, LOADING_CALL_STATE, toCallState } from './callState'
import { RetryableError } from '../../routing/chain/fetchChunk'
import { CancelledError, retry } from './retry'
import { startFetches } from './runFetches'
import {
  activeListeningKeys,
  addMulticallListeners,
  errorFetchingMulticallResults,
  fetchingMulticallResults,
  multicallSlice,
  outdatedListeningKeys,
  removeMulticallListeners,
  updateMulticallResults,
} from './slice'

const A = '0x' + '11'.repeat(20)
const call = (n: number) => ({ address: A, callData: '0x' + n.toString(16).padStart(8, '0') })
const reduce = multicallSlice.reducer

describe('call keys', () => {
  it('round-trips and refuses bad parts', () => {
    expect(parseCallKey(toCallKey(call(1)))).toEqual(call(1))
    expect(() => toCallKey({ address: '0x12', callData: '0x' })).toThrow('Invalid address: 0x12')
    expect(() => toCallKey({ address: A, callData: '0xAB' })).toThrow('Invalid hex: 0xAB')
    expect(() => parseCallKey('a-b-c')).toThrow('Invalid call key: a-b-c')
  })
})

describe('chunking', () => {
  it.each([
    [0, []],
    [1, [1]],
    [500, [500]],
    [501, [251, 250]],
    [1001, [334, 334, 333]],
  ])('%i calls → %j', (n, sizes) => {
    expect(
      chunkCalls(
        Array.from({ length: n }, (_, i) => i),
        500,
      ).map((c) => c.length),
    ).toEqual(sizes)
  })
})

describe('listeners and outdated keys', () => {
  it('counts subscribers and picks the smallest blocks-per-fetch', () => {
    let s = reduce(undefined, addMulticallListeners({ chainId: 369, calls: [call(1)], options: { blocksPerFetch: 1 } }))
    s = reduce(s, addMulticallListeners({ chainId: 369, calls: [call(1)], options: { blocksPerFetch: 5 } }))
    expect(activeListeningKeys(s.callListeners, 369)).toEqual({ [toCallKey(call(1))]: 1 })
    s = reduce(s, removeMulticallListeners({ chainId: 369, calls: [call(1)], options: { blocksPerFetch: 1 } }))
    expect(activeListeningKeys(s.callListeners, 369)).toEqual({ [toCallKey(call(1))]: 5 })
    s = reduce(s, removeMulticallListeners({ chainId: 369, calls: [call(1)], options: { blocksPerFetch: 5 } }))
    expect(activeListeningKeys(s.callListeners, 369)).toEqual({})
  })

  it.each([
    // result, blocks per fetch, latest, outdated?
    [undefined, 1, 100, true],
    [{ data: '0x1', blockNumber: 100 }, 1, 100, false],
    [{ data: '0x1', blockNumber: 99 }, 1, 100, true],
    [{ data: '0x1', blockNumber: 96 }, 5, 100, false],
    [{ data: '0x1', blockNumber: 95 }, 5, 100, true],
    [{ data: '0x1', blockNumber: 99, fetchingBlockNumber: 100 }, 1, 100, false],
    [{ fetchingBlockNumber: 99 }, 1, 100, true],
  ])('%j bpf %i at %i → outdated %s', (result, bpf, latest, outdated) => {
    const key = toCallKey(call(1))
    const results: Record<number, Record<string, object>> = result ? { 369: { [key]: result } } : {}
    expect(outdatedListeningKeys(results, { [key]: bpf }, 369, latest)).toEqual(outdated ? [key] : [])
  })
})

describe('results', () => {
  const key = toCallKey(call(1))
  it('never lets an older block replace a newer one', () => {
    let s = reduce(undefined, updateMulticallResults({ chainId: 369, results: { [key]: '0x02' }, blockNumber: 101 }))
    s = reduce(s, updateMulticallResults({ chainId: 369, results: { [key]: '0x01' }, blockNumber: 100 }))
    expect(s.callResults[369][key]).toEqual({ data: '0x02', blockNumber: 101 })
  })
  it('marks fetching for the later block and applies errors only to their own fetch', () => {
    let s = reduce(undefined, fetchingMulticallResults({ chainId: 369, calls: [call(1)], fetchingBlockNumber: 101 }))
    s = reduce(s, fetchingMulticallResults({ chainId: 369, calls: [call(1)], fetchingBlockNumber: 100 }))
    expect(s.callResults[369][key].fetchingBlockNumber).toBe(101)
    s = reduce(s, errorFetchingMulticallResults({ chainId: 369, calls: [call(1)], fetchingBlockNumber: 100 }))
    expect(s.callResults[369][key]).toEqual({ fetchingBlockNumber: 101 })
    s = reduce(s, errorFetchingMulticallResults({ chainId: 369, calls: [call(1)], fetchingBlockNumber: 101 }))
    expect(s.callResults[369][key]).toEqual({ data: null, blockNumber: 101 })
  })
})

describe('call state', () => {
  const abi = parseAbi(['function balanceOf(address) view returns (uint256)'])
  const data = encodeFunctionResult({ abi, functionName: 'balanceOf', result: 7n })
  it.each([
    ['no call', undefined, false, 10, INVALID_CALL_STATE],
    ['no result yet', undefined, true, 10, LOADING_CALL_STATE],
    ['no latest block', { data, blockNumber: 9 }, true, 0, LOADING_CALL_STATE],
    ['synced value', { data, blockNumber: 10 }, true, 10, { valid: true, loading: false, syncing: false, error: false, result: 7n, blockNumber: 10 }],
    ['older value syncing', { data, blockNumber: 9 }, true, 10, { valid: true, loading: false, syncing: true, error: false, result: 7n, blockNumber: 9 }],
    ['empty data', { data: '0x', blockNumber: 10 }, true, 10, { valid: true, loading: false, syncing: false, error: true, result: undefined, blockNumber: 10 }],
    [
      'failed call',
      { data: null, blockNumber: 10 },
      true,
      10,
      { valid: true, loading: false, syncing: false, error: true, result: undefined, blockNumber: 10 },
    ],
    ['undecodable', { data: '0x1234', blockNumber: 10 }, true, 10, { valid: true, loading: false, syncing: false, error: true, blockNumber: 10 }],
  ] as const)('%s', (_name, result, hasCall, latest, expected) => {
    const state = toCallState(result as never, abi, 'balanceOf', latest, hasCall)
    expect(state).toEqual(expected)
  })
})

describe('retry', () => {
  it('retries retryable errors only, within n', async () => {
    let tries = 0
    const ok = retry(
      async () => {
        tries += 1
        if (tries < 3) throw new RetryableError('again')
        return 'done'
      },
      { n: 5, minWait: 1, maxWait: 2 },
    )
    await expect(ok.promise).resolves.toBe('done')
    expect(tries).toBe(3)

    const plain = retry(
      async () => {
        throw new Error('boom')
      },
      { n: 5, minWait: 1, maxWait: 2 },
    )
    await expect(plain.promise).rejects.toThrow('boom')

    let attempts = 0
    const limited = retry(
      async () => {
        attempts += 1
        throw new RetryableError('again')
      },
      { n: 2, minWait: 1, maxWait: 2 },
    )
    await expect(limited.promise).rejects.toBeInstanceOf(RetryableError)
    expect(attempts).toBe(3)
  })

  it('cancel rejects with CancelledError and stops further attempts', async () => {
    vi.useFakeTimers()
    try {
      let attempts = 0
      const r = retry(
        async () => {
          attempts += 1
          throw new RetryableError('again')
        },
        { n: Infinity, minWait: 5, maxWait: 5 },
      )
      r.cancel()
      await expect(r.promise).rejects.toBeInstanceOf(CancelledError)
      // let the wait before a second attempt elapse: a retry loop that ignored the cancel would call again and wait again
      await vi.advanceTimersByTimeAsync(5)
      expect(attempts).toBe(1)
      expect(vi.getTimerCount()).toBe(0)
    } finally {
      vi.useRealTimers()
    }
  })
})

describe('fetching chunks', () => {
  const ok = (calls: unknown[], block: bigint) => ({ blockNumber: block, returnData: calls.map(() => ({ success: true, returnData: '0x01' })) })

  it('retries a node that has not seen the block, then stores results and failures', async () => {
    let first = true
    const read = async (_m: string, calls: unknown[], block: bigint = 0n) => {
      if (first) {
        first = false
        throw new Error('header not found')
      }
      const r = ok(calls, block)
      r.returnData[1] = { success: false, returnData: '0x' }
      return r
    }
    const sink = { fetching: vi.fn(), update: vi.fn(), error: vi.fn() }
    const keys = [call(2), call(1)].map(toCallKey)
    startFetches(read, A, keys, 50, sink, undefined, { minWait: 1, maxWait: 2 })
    await vi.waitFor(() => expect(sink.update).toHaveBeenCalled())
    expect(sink.fetching).toHaveBeenCalledWith([call(1), call(2)], 50)
    expect(sink.update).toHaveBeenCalledWith({ [toCallKey(call(1))]: '0x01' }, 50)
    expect(sink.error).toHaveBeenCalledWith([call(2)], 50)
  })

  it('cancels the fetches of an older block', async () => {
    const never = () => new Promise<never>(() => undefined)
    const sink = { fetching: vi.fn(), update: vi.fn(), error: vi.fn() }
    const cancel = vi.fn()
    startFetches(never, A, [toCallKey(call(1))], 51, sink, { blockNumber: 50, cancellations: [cancel] })
    expect(cancel).toHaveBeenCalled()
  })
})
