import { describe, expect, test } from 'vitest'
import { decodeFunctionResult, encodeFunctionData, encodeFunctionResult } from 'viem'
import { INTERFACE_MULTICALL_ABI } from '../chain/gasLimitedMulticall'
import { callTemplate, decodeGasLimitedResults, decodeQuoteAnswer, encodeGasLimitedCalls, fillTemplate } from '../quoting/quoteCallCodec'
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
      expect(fillTemplate(template, amount)).toBe(
        encodeFunctionData({ abi: MIXED_ROUTE_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, flags, amount] }),
      )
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

describe('the gas-limited multicall, encoded and read like the ABI coder does', () => {
  const SELECTOR = encodeFunctionData({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', args: [[]] }).slice(0, 10) as `0x${string}`
  const target = '0x4444444444444444444444444444444444444444' as const
  const calls = [
    { target, gasLimit: 1_000_000n, callData: encodeFunctionData({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', args: [PATH, 10n ** 18n] }) },
    { target: '0xabcdef0123456789abcdef0123456789abcdef01' as const, gasLimit: 0n, callData: '0x' as const },
    { target, gasLimit: MAX, callData: '0x1234' as const },
  ]

  test.each([
    ['no calls', []],
    ['one call', calls.slice(0, 1)],
    ['empty and unaligned call data', calls],
  ] as const)('calldata: %s', (_, list) => {
    expect(encodeGasLimitedCalls(SELECTOR, [...list])).toBe(encodeFunctionData({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', args: [[...list]] }))
  })

  test('a call the ABI coder would refuse is left to it', () => {
    expect(encodeGasLimitedCalls(SELECTOR, [{ ...calls[0], target: '0xAbCdEf0123456789aBcDeF0123456789AbCdEf02' }])).toBeUndefined()
    expect(encodeGasLimitedCalls(SELECTOR, [{ ...calls[0], gasLimit: -1n }])).toBeUndefined()
    expect(encodeGasLimitedCalls(SELECTOR, [{ ...calls[0], callData: '0x123' }])).toBeUndefined()
  })

  const results = [
    { success: true, gasUsed: 123456n, returnData: encodeFunctionResult({ abi: V3_QUOTER_ABI, functionName: 'quoteExactInput', result: [5n, [1n], [2], 3n] }) },
    { success: false, gasUsed: 0n, returnData: '0x' as const },
    { success: false, gasUsed: MAX, returnData: '0x08c379a0deadbeef' as const },
  ]
  const encoded = (list: typeof results) => encodeFunctionResult({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', result: [77n, list] })

  test.each([
    ['no results', []],
    ['a quote, an empty failure and an unaligned revert', results],
  ] as const)('answer: %s', (_, list) => {
    const [blockNumber, decoded] = decodeFunctionResult({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', data: encoded([...list]) })
    expect(decodeGasLimitedResults(encoded([...list]))).toEqual({ blockNumber, results: decoded })
  })

  test('an answer of another layout is not read', () => {
    const plain = encoded(results)
    expect(decodeGasLimitedResults(`${plain}${'00'.repeat(32)}`)).toBeUndefined()
    expect(decodeGasLimitedResults(plain.slice(0, -64))).toBeUndefined()
    // a boolean word that is neither 0 nor 1
    const flagAt = 2 + (3 + 3) * 64
    expect(decodeGasLimitedResults(`${plain.slice(0, flagAt)}${'0'.repeat(63)}2${plain.slice(flagAt + 64)}`)).toBeUndefined()
    expect(decodeGasLimitedResults('0x')).toBeUndefined()
  })
})
