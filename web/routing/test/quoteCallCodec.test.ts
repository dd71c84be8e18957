import { describe, expect, test } from 'vitest'
import { encodeFunctionData, encodeFunctionResult } from 'viem'
import { callTemplate, decodeQuoteAnswer, fillTemplate } from '../quoting/quoteCallCodec'
import { MIXED_ROUTE_QUOTER_ABI, V3_QUOTER_ABI } from '../quoting/onchainQuoter'

const PATH = `0x${'ab'.repeat(20)}0001f4${'cd'.repeat(20)}000bb8${'ef'.repeat(20)}` as const
const MAX = (1n << 256n) - 1n
const AMOUNTS = [0n, 1n, 255n, 10n ** 18n, 123456789012345678901234567890n, MAX]

describe('quote calls filled from a template equal the ABI coder, byte for byte', () => {
  test.each([
    ['concentrated exact input', 'quoteExactInput', 1],
    ['concentrated exact output', 'quoteExactOutput', 1],
  ] as const)('%s', (_, functionName, index) => {
    const template = callTemplate(encodeFunctionData({ abi: V3_QUOTER_ABI, functionName, args: [PATH, 0n] }), index)
    for (const amount of AMOUNTS) expect(fillTemplate(template, amount)).toBe(encodeFunctionData({ abi: V3_QUOTER_ABI, functionName, args: [PATH, amount] }))
  })

  test('mixed route, with its flags after the amount', () => {
    const flags = [0n, 1n, 3n]
    const template = callTemplate(encodeFunctionData({ abi: MIXED_ROUTE_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, flags, 0n] }), 2)
    for (const amount of AMOUNTS) {
      expect(fillTemplate(template, amount)).toBe(encodeFunctionData({ abi: MIXED_ROUTE_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, flags, amount] }))
    }
  })

  test('an amount that is no uint256 is left to the ABI coder, a template with a non-zero amount is refused', () => {
    const encoded = encodeFunctionData({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, 0n] })
    expect(fillTemplate(callTemplate(encoded, 1), -1n)).toBeUndefined()
    expect(fillTemplate(callTemplate(encoded, 1), MAX + 1n)).toBeUndefined()
    expect(() => callTemplate(encodeFunctionData({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, 7n] }), 1)).toThrow('zero amount')
  })
})

describe('quote answers read like the ABI coder reads them', () => {
  const answer = (raw: bigint, prices: bigint[], ticks: number[]) =>
    encodeFunctionResult({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', result: [raw, prices, ticks, 123456n] })

  test.each([
    ['one hop', 10n ** 20n, [1n << 96n], [3]],
    ['three hops', MAX, [1n, 2n, (1n << 160n) - 1n], [0, 4294967295, 12]],
    ['no concentrated hop', 1n, [], []],
    ['lists of different lengths', 77n, [5n], [1, 2]],
  ] as const)('%s', (_, raw, prices, ticks) => {
    expect(decodeQuoteAnswer(V3_QUOTER_ABI, 'quoteExactInput', answer(raw, [...prices], [...ticks]))).toEqual({ raw, ticks: [...ticks] })
  })

  test('an answer of another shape is decoded by the ABI coder, and garbage still fails', () => {
    const plain = answer(9n, [1n], [2])
    // trailing bytes after the last list: the fast reader steps aside, the coder ignores them
    expect(decodeQuoteAnswer(V3_QUOTER_ABI, 'quoteExactInput', `${plain}${'00'.repeat(32)}` as `0x${string}`)).toEqual({ raw: 9n, ticks: [2] })
    expect(() => decodeQuoteAnswer(V3_QUOTER_ABI, 'quoteExactInput', '0x1234')).toThrow()
    expect(() => decodeQuoteAnswer(V3_QUOTER_ABI, 'quoteExactInput', `0x${'00'.repeat(32)}${'ff'.repeat(32)}${'00'.repeat(64)}`)).toThrow()
  })
})
