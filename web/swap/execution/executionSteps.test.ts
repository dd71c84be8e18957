import { describe, expect, test } from 'vitest'
import { CurrencyAmount, TradeType } from '../../exchange'
import { SwapCallbackState } from './callbackState'
import { NO_ESTIMATE_ERROR, pickEstimatedCall, valueForEstimate, type CallEstimate } from './gasEstimate'
import { logTxPath } from './logTx'
import { resolveSwapRecipient, smartSwapCallbackState, smartSwapFailure, smartSwapOptions } from './smartSwapArgs'
import { smartSwapSummary } from './swapSummary'
import { E18, PLS, TA, TB, WPLS, route, trade, v2 } from './trades.fixture'
import { WrapType, getWrapType, planWrap } from './wrap'

const ACCOUNT = '0x00000000000000000000000000000000000000aa'
const OTHER = '0x1234567890AbcdEF1234567890aBcdef12345678'

describe('gas estimates', () => {
  const ok = (call: string, gas: bigint): CallEstimate<string> => ({ call, gasEstimate: gas })
  const failed = (call: string, error: string): CallEstimate<string> => ({ call, error })
  test.each([
    { name: 'the only call', estimates: [ok('a', 5n)], expected: { call: 'a', gasEstimate: 5n } },
    {
      name: 'first estimated call followed by an estimated one',
      estimates: [failed('a', 'x'), ok('b', 2n), ok('c', 3n)],
      expected: { call: 'b', gasEstimate: 2n },
    },
    {
      name: 'an estimate followed by a failure is skipped for the last',
      estimates: [ok('a', 1n), failed('b', 'x'), ok('c', 3n)],
      expected: { call: 'c', gasEstimate: 3n },
    },
  ])('picks $name', ({ estimates, expected }) => {
    expect(pickEstimatedCall(estimates)).toEqual(expected)
  })

  test('without a usable estimate the last readable error is thrown, else a fixed text', () => {
    expect(() => pickEstimatedCall([failed('a', 'first'), ok('b', 1n), failed('c', 'last')])).toThrow(new Error('last'))
    expect(() => pickEstimatedCall([])).toThrow(new Error(NO_ESTIMATE_ERROR))
  })

  test.each([
    ['0x00', undefined],
    ['0x', undefined],
    [undefined, undefined],
    ['0x0de0b6b3a7640000', E18],
  ] as const)('estimate value of %s', (value, expected) => {
    expect(valueForEstimate(value)).toBe(expected)
  })
})

describe('smart swap arguments and state', () => {
  test.each([
    { form: null, account: ACCOUNT, expected: '0x00000000000000000000000000000000000000AA' },
    { form: OTHER.toLowerCase(), account: ACCOUNT, expected: OTHER },
    { form: 'velkor.pls', account: ACCOUNT, expected: null },
    { form: '', account: ACCOUNT, expected: null },
    { form: null, account: undefined, expected: null },
  ])('recipient for form $form', ({ form, account, expected }) => {
    expect(resolveSwapRecipient(form, account)).toBe(expected)
  })

  test('slippage in basis points and the deadline as decimal text', () => {
    const { slippageTolerance, deadline } = smartSwapOptions({ slippageBps: 50, blockTimestamp: 1_700_000_000n, ttlSeconds: 1200 })
    expect(slippageTolerance.toFixed(2)).toBe('0.50')
    expect(deadline).toBe('1700001200')
  })

  const t = trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, E18, E18)])
  test.each([
    { name: 'ready', o: {}, expected: { state: SwapCallbackState.VALID } },
    { name: 'no trade', o: { trade: undefined }, expected: { state: SwapCallbackState.INVALID, error: 'Missing dependencies' } },
    { name: 'no wallet', o: { hasWallet: false }, expected: { state: SwapCallbackState.INVALID, error: 'Missing dependencies' } },
    {
      name: 'an entered recipient that gives no address',
      o: { formRecipient: 'nope', recipientAddress: null },
      expected: { state: SwapCallbackState.INVALID, error: 'Invalid recipient' },
    },
    {
      name: 'an entered empty recipient',
      o: { formRecipient: '', recipientAddress: null },
      expected: { state: SwapCallbackState.INVALID, error: 'Invalid recipient' },
    },
  ])('callback state: $name', ({ o, expected }) => {
    expect(smartSwapCallbackState({ trade: t, account: ACCOUNT, chainId: 369, hasWallet: true, formRecipient: null, recipientAddress: ACCOUNT, ...o })).toEqual(
      expected,
    )
  })

  test('a failure reads "Swap failed: " and the readable error', () => {
    expect(smartSwapFailure('Unknown error: "x". Try increasing your slippage tolerance.').message).toBe(
      'Swap failed: Unknown error: "x". Try increasing your slippage tolerance.',
    )
  })
})

describe('recording a swap', () => {
  const amounts = {
    inputAmount: CurrencyAmount.fromRawAmount(TA, 1234567n * 10n ** 15n),
    outputAmount: CurrencyAmount.fromRawAmount(TB, 98765n * 10n ** 15n),
    maximumIn: CurrencyAmount.fromRawAmount(TA, 1240740n * 10n ** 15n),
    minimumOut: CurrencyAmount.fromRawAmount(TB, 98273n * 10n ** 15n),
  }
  test.each([
    { name: 'exact input to the account', tradeType: TradeType.EXACT_INPUT, recipient: ACCOUNT, text: 'Swap 1235 TA for min. 98.3 TB' },
    {
      name: 'exact output to the account',
      tradeType: TradeType.EXACT_OUTPUT,
      recipient: ACCOUNT.toUpperCase().replace('0X', '0x'),
      text: 'Swap max. 1241 TA for 98.8 TB',
    },
    { name: 'exact input to another address', tradeType: TradeType.EXACT_INPUT, recipient: OTHER, text: 'Swap 1235 TA for min. 98.3 TB to 0x12...5678' },
    { name: 'exact output to another address', tradeType: TradeType.EXACT_OUTPUT, recipient: OTHER, text: 'Swap max. 1241 TA for 98.8 TB to 0x12...5678' },
  ])('$name', ({ tradeType, recipient, text }) => {
    const summary = smartSwapSummary({ tradeType, ...amounts, recipient, account: ACCOUNT })
    expect(summary.text).toBe(text)
    expect(
      summary.translatableText.startsWith(tradeType === TradeType.EXACT_INPUT ? 'Swap %inputAmount% %inputSymbol% for min.' : 'Swap max. %inputAmount%'),
    ).toBe(true)
  })

  test('the log path names account, chain and hash', () => {
    expect(logTxPath({ account: ACCOUNT, chainId: 369, hash: '0xabc' })).toBe(`/api/_log/${ACCOUNT}/369/0xabc`)
    expect(logTxPath({ account: '../x', chainId: 369, hash: 'a/b' })).toBe('/api/_log/..%2Fx/369/a%2Fb')
  })
})

describe('wrapping the native currency', () => {
  test.each([
    { input: PLS, output: WPLS, expected: WrapType.WRAP },
    { input: WPLS, output: PLS, expected: WrapType.UNWRAP },
    { input: PLS, output: TA, expected: WrapType.NOT_APPLICABLE },
    { input: WPLS, output: TA, expected: WrapType.NOT_APPLICABLE },
    { input: undefined, output: WPLS, expected: WrapType.NOT_APPLICABLE },
  ])('$input.symbol → $output.symbol', ({ input, output, expected }) => {
    expect(getWrapType(input, output, WPLS)).toBe(expected)
  })

  const base = { nativeSymbol: 'PLS', wrappedSymbol: 'WPLS' }
  test('wrap: deposit with the amount as value, recorded as a wrap', () => {
    const { plan } = planWrap({
      ...base,
      wrapType: WrapType.WRAP,
      inputCurrency: PLS,
      typedValue: '1.2345678',
      balance: CurrencyAmount.fromRawAmount(PLS, 2n * E18),
    })
    expect(plan).toMatchObject({ call: { functionName: 'deposit', value: 1234567800000000000n }, summary: 'Wrap 1.23456 PLS to WPLS', type: 'wrap' })
  })

  test('unwrap: withdraw of the amount, recorded without a type', () => {
    const { plan } = planWrap({
      ...base,
      wrapType: WrapType.UNWRAP,
      inputCurrency: WPLS,
      typedValue: '2',
      balance: CurrencyAmount.fromRawAmount(WPLS, 2n * E18),
    })
    expect(plan).toMatchObject({ call: { functionName: 'withdraw', args: [2n * E18] }, summary: 'Unwrap 2 WPLS to PLS' })
    expect(plan?.type).toBeUndefined()
  })

  test.each([
    { name: 'nothing typed', typed: '' },
    { name: 'more than the balance', typed: '2.000000000000000001' },
    { name: 'not a number', typed: 'abc' },
  ])('$name gives the balance error', ({ typed }) => {
    expect(planWrap({ ...base, wrapType: WrapType.WRAP, inputCurrency: PLS, typedValue: typed, balance: CurrencyAmount.fromRawAmount(PLS, 2n * E18) })).toEqual(
      { inputError: 'Insufficient PLS balance' },
    )
  })
})
