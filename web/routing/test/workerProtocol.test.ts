import { beforeAll, describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, TradeType } from '../../exchange'
import { handleWorkerMessage, type WorkerDeps } from '../worker/handleMessage'
import { WorkerProxy, type WorkerLike } from '../worker/WorkerProxy'
import { createWorkerGetBestTrade } from '../worker/createWorkerGetBestTrade'
import { serializeCurrency, serializePool } from '../worker/serialization'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import type { QuoteProvider } from '../types'
import { TA, TB, USDT, useTestRouting, v2 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

function deps(overrides: Partial<WorkerDeps> = {}): WorkerDeps {
  return {
    getBestTrade: vi.fn(async (amount, currency, tradeType) => ({
      tradeType,
      routes: [],
      gasEstimate: 5n,
      gasEstimateInUSD: CurrencyAmount.fromRawAmount(USDT, 0n),
      inputAmount: amount,
      outputAmount: CurrencyAmount.fromRawAmount(currency, 7n),
    })),
    quoteProvider: () => ({}) as QuoteProvider,
    readGasPrice: async () => 1n,
    readBlockNumber: async () => 9n,
    fetchChunk: async () => ({ results: [{ success: true, returnData: '0x01' }], blockNumber: '9' }),
    ...overrides,
  }
}

const request = (value = '1000') => ({
  chainId: 369,
  tradeType: TradeType.EXACT_INPUT,
  amount: { currency: serializeCurrency(TA), value },
  currency: serializeCurrency(TB),
  candidatePools: [serializePool(v2(TA, TB))],
})

describe('worker message handling', () => {
  test('getBestTrade answers with the same id and a serialised trade', async () => {
    const d = deps()
    const reply = await handleWorkerMessage([3, { cmd: 'getBestTrade', params: request() }], d)
    expect(reply![0]).toBe(3)
    expect(reply![1]).toMatchObject({ success: true, result: { gasEstimate: '5', outputAmount: { value: '7' } } })
  })

  test('a malformed request is answered with success false and never searched', async () => {
    const d = deps()
    const reply = await handleWorkerMessage([4, { cmd: 'getBestTrade', params: request('12.5') }], d)
    expect(reply![0]).toBe(4)
    expect(reply![1].success).toBe(false)
    expect(d.getBestTrade).not.toHaveBeenCalled()
  })

  test('a search failure is answered with its message', async () => {
    const d = deps({ getBestTrade: async () => Promise.reject(new Error('Cannot find a valid swap route')) })
    expect(await handleWorkerMessage([5, { cmd: 'getBestTrade', params: request() }], d)).toEqual([
      5,
      { success: false, error: 'Cannot find a valid swap route' },
    ])
  })

  test('multicallChunk passes the chunk through; bad chunk params fail', async () => {
    const d = deps()
    const chunk = [{ address: '0x0000000000000000000000000000000000000001', callData: '0xabcd' }]
    expect(await handleWorkerMessage([6, { cmd: 'multicallChunk', params: { chainId: 369, chunk, minBlockNumber: 9 } }], d)).toEqual([
      6,
      { success: true, result: { results: [{ success: true, returnData: '0x01' }], blockNumber: '9' } },
    ])
    const bad = await handleWorkerMessage(
      [7, { cmd: 'multicallChunk', params: { chainId: 369, chunk: [{ address: 'x', callData: '0x' }], minBlockNumber: 1 } }],
      d,
    )
    expect(bad![1].success).toBe(false)
  })

  test.each([
    ['not an array', { cmd: 'getBestTrade' }, null],
    ['no id', [null, { cmd: 'getBestTrade' }], null],
    ['unknown command', [8, { cmd: 'mine' }], [8, { success: false, error: 'Unknown command: mine' }]],
    ['no command', [9, null], [9, { success: false, error: 'Unknown command: undefined' }]],
  ])('%s', async (_name, message, expected) => {
    expect(await handleWorkerMessage(message, deps())).toEqual(expected)
  })
})

/** A worker double that answers through the real handler, in the order `release` picks. */
function fakeWorker(d: WorkerDeps) {
  const listeners = new Set<(e: MessageEvent) => void>()
  const pending: unknown[] = []
  const worker: WorkerLike & { release(order: number[]): Promise<void>; listeners: typeof listeners } = {
    listeners,
    postMessage: (message) => pending.push(message),
    addEventListener: (_t, l) => listeners.add(l),
    removeEventListener: (_t, l) => listeners.delete(l),
    async release(order) {
      for (const i of order) {
        const reply = await handleWorkerMessage(pending[i], d)
        for (const l of [...listeners]) l({ data: reply } as MessageEvent)
      }
    },
  }
  return worker
}

describe('WorkerProxy', () => {
  test('back-to-back requests get ids n and n + 1 and resolve their own promises in any order', async () => {
    const worker = fakeWorker(deps())
    const proxy = new WorkerProxy(worker)
    const first = proxy.getBestTrade(request('1000') as never)
    const second = proxy.getBestTrade(request('2000') as never)
    await worker.release([1, 0])
    expect((await first)!.inputAmount.value).toBe('1000')
    expect((await second)!.inputAmount.value).toBe('2000')
    expect(worker.listeners.size).toBe(0)
  })

  test('a failed reply rejects with its error; no worker rejects at once', async () => {
    const worker = fakeWorker(deps())
    const proxy = new WorkerProxy(worker)
    const bad = proxy.getBestTrade(request('x') as never)
    await worker.release([0])
    // the page sees exactly the handler's refusal, as an Error
    const reply = await handleWorkerMessage([0, { cmd: 'getBestTrade', params: request('x') }], deps())
    const refusal = reply![1] as { success: false; error: string }
    expect(refusal.error).toContain('amount')
    await expect(bad).rejects.toThrow(new Error(refusal.error))
    await expect(new WorkerProxy(undefined).getBestTrade(request() as never)).rejects.toThrow('Worker not initialized')
  })
})

describe('createWorkerGetBestTrade', () => {
  const quoteProvider: QuoteProvider = {
    getRouteWithQuotesExactIn: async () => [],
    getRouteWithQuotesExactOut: async () => [],
  }

  test('through the worker: the reply becomes a trade again', async () => {
    const worker = fakeWorker(deps())
    const search = createWorkerGetBestTrade(new WorkerProxy(worker))
    const pending = search(CurrencyAmount.fromRawAmount(TA, 1000n), TB, TradeType.EXACT_INPUT, {
      poolProvider: createStaticPoolProvider([v2(TA, TB)]),
      quoteProvider,
      gasPriceWei: 3n,
    })
    await new Promise((r) => setTimeout(r, 0))
    await worker.release([0])
    const trade = await pending
    expect(trade!.gasEstimate).toBe(5n)
    expect(trade!.outputAmount.currency.equals(TB)).toBe(true)
  })

  test('without a worker the page searches itself and wraps its failure', async () => {
    const search = createWorkerGetBestTrade(new WorkerProxy(undefined))
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const options = { poolProvider: createStaticPoolProvider([]), quoteProvider, gasPriceWei: 3n }
    await expect(search(CurrencyAmount.fromRawAmount(TA, 1000n), TB, TradeType.EXACT_INPUT, options)).rejects.toThrow(
      'Quote failed: Cannot find any pools for TA <-> TB swap',
    )
    expect(error).toHaveBeenCalledWith('[Quote] Fallback failed:', expect.any(Error))
    const withPool = { ...options, poolProvider: createStaticPoolProvider([v2(TA, TB)]) }
    await expect(search(CurrencyAmount.fromRawAmount(TA, 1000n), TB, TradeType.EXACT_INPUT, withPool)).rejects.toThrow(
      'Quote failed: Cannot find a valid swap route',
    )
  })
})
