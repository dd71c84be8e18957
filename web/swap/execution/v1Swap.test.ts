import { describe, expect, test } from 'vitest'
import { CurrencyAmount, Percent, Price, type Currency, type V1DirectTrade } from '../../exchange'
import { SwapCallbackState } from './callbackState'
import { buildV1SwapCall, rewordV1SwapError, v1SwapCallbackState } from './v1Swap'
import { PLS, TA, TB, WPLS } from './trades.fixture'

const ACCOUNT = '0x00000000000000000000000000000000000000Aa'
const NOW = 1_700_000_000

function quote(input: Currency, output: Currency, inRaw: bigint, outRaw: bigint): V1DirectTrade {
  return {
    isV1: true,
    inputAmount: CurrencyAmount.fromRawAmount(input, inRaw),
    outputAmount: CurrencyAmount.fromRawAmount(output, outRaw),
    route: [input, output],
    executionPrice: new Price(input, output, 1n, 1n),
    priceImpact: new Percent(0n),
  }
}

const build = (q: V1DirectTrade, overrides: Partial<Parameters<typeof buildV1SwapCall>[0]> = {}) =>
  buildV1SwapCall({
    quote: q,
    recipient: ACCOUNT,
    deadline: BigInt(NOW + 1200),
    slippageBps: 50,
    nowSeconds: NOW + 0.9,
    wrappedNative: WPLS.address,
    ...overrides,
  })

describe('V1 swap call', () => {
  test.each([
    {
      name: 'token → token',
      q: quote(TA, TB, 1000n, 2000n),
      fn: 'swapExactTokensForTokens',
      args: [1000n, 1990n, [TA.address, TB.address], ACCOUNT, BigInt(NOW + 1200)],
      value: undefined,
    },
    {
      name: 'token → native',
      q: quote(TA, PLS, 1000n, 2000n),
      fn: 'swapExactTokensForETH',
      args: [1000n, 1990n, [TA.address, WPLS.address], ACCOUNT, BigInt(NOW + 1200)],
      value: undefined,
    },
    {
      name: 'native → token: wrapped native first, the input as value',
      q: quote(PLS, TB, 1000n, 2001n),
      fn: 'swapExactETHForTokens',
      args: [1990n, [WPLS.address, TB.address], ACCOUNT, BigInt(NOW + 1200)],
      value: 1000n,
    },
  ])('$name', ({ q, fn, args, value }) => {
    const call = build(q)
    expect([call.functionName, call.args, call.value]).toEqual([fn, args, value])
  })

  test.each([
    { name: 'zero input', q: quote(TA, TB, 0n, 5n), o: {}, error: 'Invalid input amount. Must be greater than zero.' },
    {
      name: 'zero output',
      q: quote(TA, TB, 5n, 0n),
      o: {},
      error: 'Invalid output amount. The quote returned zero. This may indicate insufficient liquidity.',
    },
    {
      name: 'deadline equal to now in whole seconds',
      q: quote(TA, TB, 5n, 5n),
      o: { deadline: BigInt(NOW) },
      error: 'Transaction deadline has already passed. Please try again.',
    },
    { name: 'no recipient', q: quote(TA, TB, 5n, 5n), o: { recipient: '' }, error: 'Invalid recipient address. Please connect your wallet.' },
    {
      name: 'the zero address',
      q: quote(TA, TB, 5n, 5n),
      o: { recipient: '0x0000000000000000000000000000000000000000' },
      error: 'Invalid recipient address. Please connect your wallet.',
    },
    {
      name: 'a minimum that rounds to zero (0.5 % of 1 raw unit)',
      q: quote(TA, TB, 5n, 1n),
      o: {},
      error:
        'Slippage tolerance of 0.5% is too high for this trade. The output amount would be zero. Please increase the trade size or reduce slippage tolerance.',
    },
  ])('refuses $name before the wallet is asked', ({ q, o, error }) => {
    expect(() => build(q, o)).toThrow(new Error(error))
  })

  test.each([
    {
      text: 'execution reverted: ZoqRouter: INSUFFICIENT_OUTPUT_AMOUNT',
      expected:
        'Insufficient output received. Price moved unfavorably. Try: 1) Increasing slippage tolerance (currently set to ~0.5%) 2) Breaking into smaller trades 3) Waiting for better liquidity',
    },
    {
      text: 'X: INSUFFICIENT_A_AMOUNT',
      expected:
        'Insufficient output received. Price moved unfavorably. Try: 1) Increasing slippage tolerance (currently set to ~0.5%) 2) Breaking into smaller trades 3) Waiting for better liquidity',
    },
    { text: 'X: INSUFFICIENT_B_AMOUNT', expected: 'Insufficient input amount for this swap. The V1 pool may not have enough liquidity. Try a smaller amount.' },
    { text: 'X: EXCESSIVE_INPUT_AMOUNT', expected: 'Input amount is too large for this swap. The V1 pool has insufficient liquidity. ' },
    { text: 'Router: expired', expected: 'Transaction expired. The deadline has passed. Please try again.' },
    { text: 'execution reverted: ZoqRouter: EXPIRED', expected: 'Transaction expired. The deadline has passed. Please try again.' },
    { text: 'User rejected the request.', expected: 'User rejected the request.' },
  ])('rewords "$text"', ({ text, expected }) => {
    expect(rewordV1SwapError(new Error(text), 50)).toBe(expected)
  })

  const ready = {
    quote: quote(TA, TB, 1n, 1n),
    account: ACCOUNT,
    chainId: 369,
    hasWallet: true,
    hasReadClient: true,
    v1Router: TA.address,
    formRecipient: null,
    deadline: 5n,
  }
  test.each([
    { name: 'everything present', o: {}, expected: { state: SwapCallbackState.VALID } },
    { name: 'no quote', o: { quote: null }, expected: { state: SwapCallbackState.INVALID, error: 'Missing dependencies for V1 swap' } },
    { name: 'no V1 router', o: { v1Router: undefined }, expected: { state: SwapCallbackState.INVALID, error: 'Missing dependencies for V1 swap' } },
    { name: 'an entered empty recipient', o: { formRecipient: '' }, expected: { state: SwapCallbackState.INVALID, error: 'Invalid recipient' } },
    { name: 'no deadline yet', o: { deadline: undefined }, expected: { state: SwapCallbackState.INVALID, error: 'Missing deadline' } },
  ])('callback state: $name', ({ o, expected }) => {
    expect(v1SwapCallbackState({ ...ready, ...o })).toEqual(expected)
  })
})
