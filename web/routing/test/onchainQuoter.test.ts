import { beforeAll, describe, expect, test } from 'vitest'
import { decodeFunctionData, encodeFunctionResult } from 'viem'
import { CurrencyAmount, TradeType, buildBaseRoute } from '../../exchange'
import { chunkEvenly, createOnChainQuoter, V3_QUOTER_ABI, type GasLimitedCall } from '../quoting/onchainQuoter'
import { classifyProviderError } from '../quoting/errors'
import type { GasModel, RouteWithoutQuote } from '../types'
import { TA, TB, USDT, useTestRouting, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const noGas: GasModel = {
  estimateGasCost: (route) => ({
    gasEstimate: 0n,
    gasCostInToken: CurrencyAmount.fromRawAmount(route.output, 0n),
    gasCostInUSD: CurrencyAmount.fromRawAmount(USDT, 0n),
  }),
}

function candidates(n: number): RouteWithoutQuote[] {
  const route = buildBaseRoute([v3(TA, TB, 500)], TA, TB)
  return Array.from({ length: n }, (_, i) => ({ ...route, percent: 5, amount: CurrencyAmount.fromRawAmount(TA, BigInt(i + 1)) }))
}

/** A quoter that answers amountOut = 2 × amountIn, or fails calls when `fail` says so. */
function answer(call: GasLimitedCall, fail: boolean) {
  if (fail) return { success: false, gasUsed: 0n, returnData: '0x' as const }
  const { args } = decodeFunctionData({ abi: V3_QUOTER_ABI, data: call.callData })
  const amountIn = args[1] as bigint
  const returnData = encodeFunctionResult({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', result: [amountIn * 2n, [], [3], 0n] })
  return { success: true, gasUsed: 1n, returnData }
}

interface Script {
  chunkSizes: number[]
  behave: (calls: GasLimitedCall[], attempt: number) => { blockNumber?: bigint; failAll?: boolean; throwMessage?: string }
}

function fakeQuoter(script: Script) {
  let attempt = 0
  return createOnChainQuoter({
    v3Quoter: '0x4444444444444444444444444444444444444444',
    mixedRouteQuoter: '0x5555555555555555555555555555555555555555',
    retryTimeouts: { min: 1, max: 2 },
    multicall: async (calls) => {
      script.chunkSizes.push(calls.length)
      const b = script.behave(calls, attempt++)
      if (b.throwMessage) throw new Error(b.throwMessage)
      return { blockNumber: b.blockNumber ?? 7n, results: calls.map((c) => answer(c, Boolean(b.failAll))) }
    },
  })
}

describe('chunkEvenly', () => {
  test.each([
    [0, []],
    [150, [150]],
    [151, [76, 75]],
    [300, [150, 150]],
    [301, [101, 101, 99]],
    [780, [130, 130, 130, 130, 130, 130]],
  ])('%i items', (n, sizes) => {
    expect(
      chunkEvenly(
        Array.from({ length: n }, (_, i) => i),
        150,
      ).map((c) => c.length),
    ).toEqual(sizes)
  })
})

describe('on-chain quoting', () => {
  test('one round of evenly sized chunks; each quote lands on its own candidate with its ticks', async () => {
    const script: Script = { chunkSizes: [], behave: () => ({}) }
    const quoted = await fakeQuoter(script).quote(candidates(301), TradeType.EXACT_INPUT, { blockNumber: 7, gasModel: noGas })
    expect(script.chunkSizes).toEqual([101, 101, 99])
    expect(quoted).toHaveLength(301)
    expect(quoted.every((r) => r.quote.quotient === r.amount.quotient * 2n)).toBe(true)
  })

  test('a low success rate is re-run at once with 40 calls per chunk', async () => {
    const script: Script = { chunkSizes: [], behave: (calls) => ({ failAll: calls.length > 40 }) }
    const quoted = await fakeQuoter(script).quote(candidates(100), TradeType.EXACT_INPUT, { gasModel: noGas })
    expect(script.chunkSizes).toEqual([100, 34, 34, 32])
    expect(quoted).toHaveLength(100)
  })

  test('out of gas is re-run at once with 30 calls per chunk', async () => {
    const script: Script = { chunkSizes: [], behave: (calls) => (calls.length > 30 ? { throwMessage: 'execution ran out of gas' } : {}) }
    const quoted = await fakeQuoter(script).quote(candidates(60), TradeType.EXACT_INPUT, { gasModel: noGas })
    expect(script.chunkSizes).toEqual([60, 30, 30])
    expect(quoted).toHaveLength(60)
  })

  test('a success-rate failure that persists ends the retries at once', async () => {
    const script: Script = { chunkSizes: [], behave: () => ({ failAll: true }) }
    await expect(fakeQuoter(script).quote(candidates(10), TradeType.EXACT_INPUT, { gasModel: noGas })).rejects.toThrow(
      'Quote success rate below threshold of 0.1: 0',
    )
    expect(script.chunkSizes).toEqual([10, 10])
  })

  test('chunks answered at different blocks are a conflict, retried twice then surfaced', async () => {
    const script: Script = { chunkSizes: [], behave: (calls) => ({ blockNumber: calls.length === 76 ? 1n : 2n }) }
    await expect(fakeQuoter(script).quote(candidates(151), TradeType.EXACT_INPUT, { gasModel: noGas })).rejects.toThrow(
      'Quotes returned from different blocks. 1, 2',
    )
    expect(script.chunkSizes).toHaveLength(6)
  })

  test('an unknown node error is retried and recovers', async () => {
    const script: Script = { chunkSizes: [], behave: (_c, attempt) => (attempt === 0 ? { throwMessage: 'socket hang up' } : {}) }
    expect(await fakeQuoter(script).quote(candidates(3), TradeType.EXACT_INPUT, { gasModel: noGas })).toHaveLength(3)
  })
})

describe('classifyProviderError', () => {
  test.each([
    ['header', 'header not found', 'ProviderBlockHeaderError', 'header not found'],
    ['timeout', 'request timeout', 'ProviderTimeoutError', 'Request had 5 inputs. request timeout'],
    ['gas', 'out of gas', 'ProviderGasError', 'out of gas'],
    ['unknown, cut to 500', 'x'.repeat(600), 'Error', `Unknown error from provider: ${'x'.repeat(500)}`],
  ])('%s', (_label, message, name, text) => {
    const error = classifyProviderError(new Error(message), 5)
    expect(error.name).toBe(name)
    expect(error.message).toBe(text)
  })
})
