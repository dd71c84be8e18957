import { describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, ERC20Token, Field, Native, Percent } from '../../exchange'
import { fieldLabels, fieldValues } from './fieldDisplay'
import { swapInputError } from './inputError'
import { confirmPriceImpactWithoutFee, formatPriceImpact } from './priceImpact'
import { swapButtonArea, type SwapButtonInput } from './swapButton'
import { ApprovalStateLike } from './types'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
const PLS = Native.onChain(369)
const DEX = new ERC20Token(369, '0x00000000000000000000000000000000000000d1', 18, 'DEX', 'DEX')
const pct = (bps: bigint) => new Percent(bps, 10000n)

describe('price impact prompts', () => {
  const asker = (typed: string | null, accepted: boolean) => ({ prompt: vi.fn((_text: string) => typed), confirm: vi.fn((_text: string) => accepted) })
  const TYPED = 'This swap has a price impact of at least 10%. Please type the word "confirm" to continue with this swap.'
  const ASKED = 'This swap has a price impact of at least 5%. Please confirm that you would like to continue with this swap.'
  test.each([
    { name: 'unknown impact goes on without asking', impact: undefined, typed: null, accepted: false, result: true, prompt: undefined, question: undefined },
    { name: 'below 5 % goes on without asking', impact: pct(499n), typed: null, accepted: false, result: true, prompt: undefined, question: undefined },
    { name: 'exactly 5 % asks, and a refusal stops', impact: pct(500n), typed: null, accepted: false, result: false, prompt: undefined, question: ASKED },
    { name: '5 % accepted goes on', impact: pct(999n), typed: null, accepted: true, result: true, prompt: undefined, question: ASKED },
    { name: 'exactly 10 % wants the typed word', impact: pct(1000n), typed: 'confirm', accepted: false, result: true, prompt: TYPED, question: undefined },
    { name: '15 % with a wrong word stops', impact: pct(1500n), typed: 'Confirm', accepted: true, result: false, prompt: TYPED, question: undefined },
    { name: 'a dismissed prompt stops', impact: pct(2000n), typed: null, accepted: true, result: false, prompt: TYPED, question: undefined },
  ])('$name', ({ impact, typed, accepted, result, prompt, question }) => {
    const a = asker(typed, accepted)
    expect(confirmPriceImpactWithoutFee(impact, a)).toBe(result)
    expect(a.prompt.mock.calls[0]?.[0]).toBe(prompt)
    expect(a.confirm.mock.calls[0]?.[0]).toBe(question)
  })

  test.each([
    [undefined, '-'],
    [new Percent(99n, 1_000_000n), '<0.01%'],
    [new Percent(1n, 10000n), '0.010%'],
    [new Percent(9876n, 1_000_000n), '0.988%'],
    [pct(1500n), '15.00%'],
  ] as const)('formatPriceImpact(%s) = %s', (impact, text) => {
    expect(formatPriceImpact(impact)).toBe(text)
  })
})

describe('swap button area', () => {
  const ready: SwapButtonInput = {
    hasWallet: true,
    wrapping: false,
    wrapText: 'Wrap',
    noRoute: false,
    currenciesChosen: true,
    amountPositive: true,
    loading: false,
    v1Quote: false,
    v1CallbackValid: false,
    attemptingTxn: false,
    severity: 0,
    expertMode: false,
    approvalState: ApprovalStateLike.APPROVED,
    approvalSubmitted: false,
    inputSymbol: 'DEX',
  }
  const swap = (text: string, disabled: boolean, danger: boolean) => ({ kind: 'swap', button: { text, disabled, danger } })
  test.each([
    { name: 'no wallet', o: { hasWallet: false }, expected: { kind: 'connect' } },
    {
      name: 'wrapping',
      o: { wrapping: true, wrapText: 'Unwrap' as const },
      expected: { kind: 'wrap', button: { text: 'Unwrap', disabled: false, danger: false } },
    },
    {
      name: 'wrapping without balance',
      o: { wrapping: true, wrapInputError: 'Insufficient PLS balance' },
      expected: { kind: 'wrap', button: { text: 'Insufficient PLS balance', disabled: true, danger: false } },
    },
    { name: 'no route, no V1 quote', o: { noRoute: true }, expected: { kind: 'panel', text: 'Insufficient liquidity for this trade.' } },
    { name: 'no route, V1 quote not ready', o: { noRoute: true, v1Quote: true }, expected: { kind: 'panel', text: 'Loading swap details...' } },
    {
      name: 'no route, V1 quote ready',
      o: { noRoute: true, v1Quote: true, v1CallbackValid: true },
      expected: { kind: 'v1', button: { text: 'Swap', disabled: false, danger: false } },
    },
    {
      name: 'V1 at severity 4',
      o: { noRoute: true, v1Quote: true, v1CallbackValid: true, severity: 4 as const },
      expected: { kind: 'v1', button: { text: 'Price Impact Too High', disabled: true, danger: true } },
    },
    {
      name: 'V1 while sending',
      o: { noRoute: true, v1Quote: true, v1CallbackValid: true, attemptingTxn: true },
      expected: { kind: 'v1', button: { text: 'Swapping', disabled: true, danger: false } },
    },
    { name: 'no route while loading searches', o: { noRoute: true, loading: true }, expected: swap('Searching For The Best Price', false, false) },
    { name: 'ready', o: {}, expected: swap('Swap', false, false) },
    { name: 'an input error', o: { inputError: 'Enter an amount' }, expected: swap('Enter an amount', true, false) },
    { name: 'severity 3', o: { severity: 3 as const }, expected: swap('Swap Anyway', false, true) },
    { name: 'severity 4 (15 %) outside expert mode', o: { severity: 4 as const }, expected: swap('Price Impact Too High', true, true) },
    { name: 'severity 4 in expert mode', o: { severity: 4 as const, expertMode: true }, expected: swap('Swap Anyway', false, true) },
    { name: 'a callback error', o: { severity: 3 as const, swapCallbackError: 'Missing dependencies' }, expected: swap('Swap Anyway', true, false) },
    { name: 'approval unknown', o: { approvalState: ApprovalStateLike.UNKNOWN }, expected: swap('Swap', true, false) },
  ])('$name', ({ o, expected }) => {
    expect(swapButtonArea({ ...ready, ...o })).toEqual(expected)
  })

  test.each([
    {
      name: 'not approved',
      o: { approvalState: ApprovalStateLike.NOT_APPROVED },
      approve: { text: 'Enable DEX', spinner: false, disabled: false },
      swapButton: { text: 'Swap', disabled: true, danger: false },
      done: false,
    },
    {
      name: 'approval pending',
      o: { approvalState: ApprovalStateLike.PENDING, approvalSubmitted: true },
      approve: { text: 'Enabling', spinner: true, disabled: true },
      swapButton: { text: 'Swap', disabled: true, danger: false },
      done: false,
    },
    {
      name: 'approved after submitting, severity 3',
      o: { approvalState: ApprovalStateLike.APPROVED, approvalSubmitted: true, severity: 3 as const },
      approve: { text: 'Enabled', spinner: false, disabled: true },
      swapButton: { text: 'Swap Anyway', disabled: false, danger: true },
      done: true,
    },
    {
      name: 'approved while the quote loads',
      o: { approvalState: ApprovalStateLike.APPROVED, approvalSubmitted: true, loading: true },
      approve: { text: 'Enabled', spinner: false, disabled: true },
      swapButton: { text: 'Searching For The Best Price', disabled: true, danger: false },
      done: true,
    },
    {
      name: 'severity 4 in expert mode',
      o: { approvalState: ApprovalStateLike.NOT_APPROVED, severity: 4 as const, expertMode: true },
      approve: { text: 'Enable DEX', spinner: false, disabled: false },
      swapButton: { text: 'Swap Anyway', disabled: true, danger: true },
      done: false,
    },
  ])('approval flow: $name', ({ o, approve, swapButton, done }) => {
    expect(swapButtonArea({ ...ready, ...o })).toEqual({ kind: 'approval', approve: { ...approve, danger: false }, swap: swapButton, approvedStepDone: done })
  })

  test('no approval flow at severity 4 outside expert mode: the single blocked button', () => {
    expect(swapButtonArea({ ...ready, approvalState: ApprovalStateLike.NOT_APPROVED, severity: 4 })).toEqual(swap('Price Impact Too High', true, true))
  })
})

describe('input error of the smart path', () => {
  const amount = (raw: bigint) => CurrencyAmount.fromRawAmount(DEX, raw)
  const base = {
    account: '0x00000000000000000000000000000000000000Aa',
    parsedAmount: amount(1n),
    inputCurrency: DEX,
    outputCurrency: PLS,
    blockedRecipients: [],
    inputBalance: amount(10n),
    maximumAmountIn: amount(10n),
  }
  test.each([
    { name: 'none', o: {}, expected: undefined },
    { name: 'no wallet', o: { account: undefined }, expected: 'Connect Wallet' },
    { name: 'no amount', o: { parsedAmount: undefined }, expected: 'Enter an amount' },
    { name: 'no amount and no currency: the first text stays', o: { parsedAmount: undefined, outputCurrency: undefined }, expected: 'Enter an amount' },
    { name: 'no currency', o: { outputCurrency: undefined }, expected: 'Select a token' },
    { name: 'the account is a blocked contract', o: { blockedRecipients: ['0x00000000000000000000000000000000000000aA'] }, expected: 'Invalid recipient' },
    { name: 'balance below the maximum input', o: { inputBalance: amount(9n) }, expected: 'Insufficient DEX balance' },
    {
      name: 'the balance check overrides an earlier text',
      o: { blockedRecipients: ['0x00000000000000000000000000000000000000aa'], inputBalance: amount(9n) },
      expected: 'Insufficient DEX balance',
    },
  ])('$name', ({ o, expected }) => {
    expect(swapInputError({ ...base, ...o })).toBe(expected)
  })
})

describe('panel labels and values', () => {
  test.each([
    { field: Field.INPUT, wrapping: false, expected: { input: 'From', output: 'To (estimated)' } },
    { field: Field.OUTPUT, wrapping: false, expected: { input: 'From (estimated)', output: 'To' } },
    { field: Field.OUTPUT, wrapping: true, expected: { input: 'From', output: 'To' } },
  ])('labels when $field is typed (wrapping $wrapping)', ({ field, wrapping, expected }) => {
    expect(fieldLabels(field, wrapping)).toEqual(expected)
  })

  test.each([
    { name: 'nothing typed', o: { typedValue: '' }, expected: { input: '', output: '' } },
    { name: 'input typed', o: {}, expected: { input: '1.5', output: '3' } },
    { name: 'output typed', o: { independentField: Field.OUTPUT }, expected: { input: '0.75', output: '1.5' } },
    { name: 'wrapping', o: { wrapping: true }, expected: { input: '1.5', output: '1.5' } },
    { name: 'no quote yet', o: { formattedOutput: undefined }, expected: { input: '1.5', output: '' } },
  ])('values: $name', ({ o, expected }) => {
    expect(fieldValues({ independentField: Field.INPUT, typedValue: '1.5', wrapping: false, formattedInput: '0.75', formattedOutput: '3', ...o })).toEqual(
      expected,
    )
  })
})
