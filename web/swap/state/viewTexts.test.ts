import { describe, expect, test } from 'vitest'
import { getAddress } from 'viem'
import { CurrencyAmount, ERC20Token, Field, Native, PoolType, TradeType, type PoolRecord } from '../../exchange'
import { confirmButtonText, estimateNotice, lacksInputForExactOutput, slippageText, swappingText, tradeChanged } from './confirmationTexts'
import { quoteLoading, readPreference, v1QuoteEnabled } from './quoteDecisions'
import { pairNode, routeSummaryText } from './routeDisplay'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
const PLS = Native.onChain(369)
const WPLS = PLS.wrapped
const DEX = new ERC20Token(369, getAddress('0x00000000000000000000000000000000000000d1'), 18, 'DEX', 'DEX')
const USDC = new ERC20Token(369, getAddress('0x00000000000000000000000000000000000000c1'), 6, 'USDC', 'USD Coin')
const amount = (c: typeof DEX | typeof USDC, raw: bigint) => CurrencyAmount.fromRawAmount(c, raw)

describe('route display', () => {
  test('one route: symbols joined by chevrons, wrapped native shown as native; several: a count', () => {
    expect(routeSummaryText([{ path: [WPLS, USDC, DEX] }], PLS)).toBe('PLS > USDC > DEX')
    expect(routeSummaryText([{ path: [WPLS, DEX] }, { path: [WPLS, USDC, DEX] }], PLS)).toBe('2 Separate Routes')
  })

  const v3 = { type: PoolType.V3, fee: 2500 } as unknown as PoolRecord
  const v2 = { type: PoolType.V2 } as unknown as PoolRecord
  const stable = { type: PoolType.STABLE, balances: [1, 2] } as unknown as PoolRecord
  test.each([
    { name: 'no pool (V1)', pool: undefined, expected: { label: 'V1', tooltip: 'PLS/DEX (V1 - 1% Fee)', highlighted: false } },
    { name: 'V2', pool: v2, expected: { label: 'V2', tooltip: 'PLS/DEX', highlighted: false } },
    { name: 'V3', pool: v3, expected: { label: 'V3 (0.25%)', tooltip: 'PLS/DEX (0.25%)', highlighted: true } },
    { name: 'stable', pool: stable, expected: { label: 'StableSwap', tooltip: 'PLS/DEX', highlighted: false } },
  ])('node: $name', ({ pool, expected }) => {
    expect(pairNode(pool, WPLS, DEX, PLS)).toEqual(expected)
  })
})

describe('confirmation texts', () => {
  test('pending line and estimate notices use 6 significant digits', () => {
    expect(swappingText(amount(DEX, 1234567891n * 10n ** 12n), amount(USDC, 987654321n))).toBe('Swapping 1234.56 DEX for 987.654 USDC')
    expect(estimateNotice(TradeType.EXACT_INPUT, amount(USDC, 987654321n))).toBe(
      'Output is estimated. You will receive at least 987.654 USDC or the transaction will revert.',
    )
    expect(estimateNotice(TradeType.EXACT_OUTPUT, amount(DEX, 2n * 10n ** 18n))).toBe(
      'Input is estimated. You will sell at most 2 DEX or the transaction will revert.',
    )
    expect(slippageText(50)).toBe('0.50%')
  })

  test.each([
    { severity: 0, lacks: false, text: 'Confirm Swap' },
    { severity: 3, lacks: false, text: 'Swap Anyway' },
    { severity: 0, lacks: true, text: 'Swap Anyway' },
  ])('confirm button at severity $severity, lacking input $lacks', ({ severity, lacks, text }) => {
    expect(confirmButtonText(severity, lacks)).toBe(text)
  })

  test('lacking input counts only for exact output', () => {
    expect(lacksInputForExactOutput(TradeType.EXACT_OUTPUT, amount(DEX, 9n), amount(DEX, 10n))).toBe(true)
    expect(lacksInputForExactOutput(TradeType.EXACT_OUTPUT, amount(DEX, 10n), amount(DEX, 10n))).toBe(false)
    expect(lacksInputForExactOutput(TradeType.EXACT_INPUT, amount(DEX, 9n), amount(DEX, 10n))).toBe(false)
  })

  const reviewed = { tradeType: TradeType.EXACT_INPUT, inputAmount: amount(DEX, 100n), outputAmount: amount(USDC, 50n) }
  test.each([
    { name: 'the same trade', newest: { ...reviewed }, changed: false },
    { name: 'a different output', newest: { ...reviewed, outputAmount: amount(USDC, 49n) }, changed: true },
    { name: 'a different input', newest: { ...reviewed, inputAmount: amount(DEX, 101n) }, changed: true },
    { name: 'another type', newest: { ...reviewed, tradeType: TradeType.EXACT_OUTPUT }, changed: true },
    { name: 'another currency', newest: { ...reviewed, outputAmount: amount(DEX, 50n) }, changed: true },
  ])('price updated when the newest quote is $name: $changed', ({ newest, changed }) => {
    expect(tradeChanged(reviewed, newest)).toBe(changed)
  })
})

describe('quote decisions', () => {
  test.each([
    [null, true],
    ['true', true],
    ['false', false],
    ['{broken', true],
  ] as const)('stored preference %s reads %s', (stored, expected) => {
    expect(readPreference(stored)).toBe(expected)
  })

  const ask = { v2Swap: true, independentField: Field.INPUT, hasAmount: true, hasOutputCurrency: true, hasTrade: false }
  test.each([
    { name: 'no trade for a typed input', o: {}, enabled: true },
    { name: 'V2 switched off', o: { v2Swap: false }, enabled: false },
    { name: 'output side typed', o: { independentField: Field.OUTPUT }, enabled: false },
    { name: 'a trade exists', o: { hasTrade: true }, enabled: false },
    { name: 'no amount', o: { hasAmount: false }, enabled: false },
  ])('V1 quote: $name', ({ o, enabled }) => {
    expect(v1QuoteEnabled({ ...ask, ...o })).toBe(enabled)
  })

  test.each([
    { o: {}, loading: true },
    { o: { hasError: true }, loading: false },
    { o: { hasTrade: true }, loading: false },
    { o: { typedValue: '' }, loading: false },
    { o: { typedValue: '', v1Loading: true }, loading: true },
  ])('loading %#', ({ o, loading }) => {
    expect(quoteLoading({ tradeLoading: false, v1Loading: false, typedValue: '1', hasTrade: false, hasError: false, ...o })).toBe(loading)
  })
})
