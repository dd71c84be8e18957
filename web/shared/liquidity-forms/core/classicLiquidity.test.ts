import { decodeFunctionData, getAddress } from 'viem'
import { describe, expect, it } from 'vitest'
import { CurrencyAmount, Pair, Percent, configureChainSettings, getChainSettings, type Currency } from '../../../exchange'
import { PoolState } from '../../liquidity'
import {
  CLASSIC_ROUTER_ABI,
  classicAddCallParameters,
  classicFormReducer,
  classicRemoveAmounts,
  classicRemoveCallParameters,
  classicSlippageBps,
  deriveClassicMintInfo,
  initialClassicFormState,
  type ClassicFormState,
  type ClassicMintInputs,
} from './classicLiquidity'
import { NATIVE, TOKEN_A, TOKEN_B, whole } from './fixtures'
import { MintField } from './mintFormState'

const ACCOUNT = getAddress('0x00000000000000000000000000000000000000aa')
const raw = <T extends Currency>(currency: T, amount: bigint) => CurrencyAmount.fromRawAmount(currency, amount)
// the unit tests' deployment names no classic factory; the LP token's address needs one
const settings = getChainSettings(369)!
configureChainSettings({ ...settings, v2Factory: `0x${'11'.repeat(20)}`, v2PairInitCodeHash: `0x${'ab'.repeat(32)}` })

// 100 A against 400 B, 200 LP units out
const PAIR = new Pair(whole(TOKEN_A, 100n), whole(TOKEN_B, 400n))
const SUPPLY = raw(PAIR.liquidityToken, 200n * 10n ** 18n)

describe('classic form state', () => {
  it.each([
    [
      'existing pair: typing replaces and clears the other text',
      { independentField: MintField.CURRENCY_A, typedValue: '1', otherTypedValue: '9' },
      MintField.CURRENCY_B,
      false,
      { independentField: MintField.CURRENCY_B, typedValue: '2', otherTypedValue: '' },
    ],
    [
      'first deposit, same field: only the text changes',
      { independentField: MintField.CURRENCY_A, typedValue: '1', otherTypedValue: '9' },
      MintField.CURRENCY_A,
      true,
      { independentField: MintField.CURRENCY_A, typedValue: '2', otherTypedValue: '9' },
    ],
    [
      'first deposit, other field: the old text moves across',
      { independentField: MintField.CURRENCY_A, typedValue: '1', otherTypedValue: '9' },
      MintField.CURRENCY_B,
      true,
      { independentField: MintField.CURRENCY_B, typedValue: '2', otherTypedValue: '1' },
    ],
  ] as const)('%s', (_name, state, field, noLiquidity, expected) => {
    expect(classicFormReducer({ ...state }, { type: 'mint/typeInputMint', field, typedValue: '2', noLiquidity })).toEqual(expected)
  })

  it('resets', () => {
    expect(classicFormReducer({ independentField: MintField.CURRENCY_B, typedValue: '1', otherTypedValue: '2' }, { type: 'mint/resetMintState' })).toEqual(
      initialClassicFormState,
    )
  })
})

describe('classic minimums', () => {
  it.each([
    ['v2', 50, false, 50],
    ['v2', 50, true, 0],
    ['v1', 50, false, 1050],
    ['v1', 50, true, 1050],
    // a tolerance near 100% must not push the minimums below zero
    ['v1', 9500, false, 10000],
  ] as const)('%s at %s bps (new pair: %s) → %s bps', (kind, bps, noLiquidity, expected) => {
    expect(classicSlippageBps(kind, bps, noLiquidity)).toBe(expected)
  })
})

function derive(form: Partial<ClassicFormState>, inputs: Partial<ClassicMintInputs> = {}) {
  return deriveClassicMintInfo({
    currencyA: TOKEN_A,
    currencyB: TOKEN_B,
    pairState: PoolState.EXISTS,
    pair: PAIR,
    totalSupply: SUPPLY,
    account: ACCOUNT,
    balanceA: whole(TOKEN_A, 50n),
    balanceB: whole(TOKEN_B, 50n),
    form: { ...initialClassicFormState, ...form },
    ...inputs,
  })
}

describe('classic deposit derived from the reserves', () => {
  it('a deposit that creates the pair shows its first share: sqrt(a × b) less the locked 1000', () => {
    const info = derive(
      { independentField: MintField.CURRENCY_B, typedValue: '9', otherTypedValue: '4' },
      { pairState: PoolState.NOT_EXISTS, pair: null, totalSupply: undefined },
    )
    expect(info.noLiquidity).toBe(true)
    expect(info.liquidityMinted!.quotient).toBe(6n * 10n ** 18n - 1000n)
    expect(info.poolTokenPercentage!.toFixed(2)).toBe('100.00')
  })

  it('quotes the other side at the pair price and mints a proportional share', () => {
    const info = derive({ typedValue: '10' })
    expect(info.parsedAmountB!.quotient).toBe(40n * 10n ** 18n)
    expect(info.liquidityMinted!.quotient).toBe(20n * 10n ** 18n)
    expect(info.poolTokenPercentage!.toFixed(4)).toBe('9.0909')
    expect(info.price!.toSignificant(6)).toBe('4')
    expect([info.error, info.addError]).toEqual([undefined, undefined])
  })

  it('prices a first deposit from both typed amounts, with the native side kept native', () => {
    const info = derive(
      { typedValue: '3', otherTypedValue: '', independentField: MintField.CURRENCY_B },
      { currencyA: NATIVE, pairState: PoolState.NOT_EXISTS, pair: null, totalSupply: undefined, balanceA: whole(NATIVE, 50n) },
    )
    expect([info.noLiquidity, info.parsedAmountA, info.addError]).toEqual([true, undefined, 'Enter an amount'])
    const both = derive(
      { typedValue: '3', otherTypedValue: '12', independentField: MintField.CURRENCY_B },
      { currencyA: NATIVE, pairState: PoolState.NOT_EXISTS, pair: null, totalSupply: undefined, balanceA: whole(NATIVE, 50n) },
    )
    expect(both.parsedAmountA!.currency.isNative).toBe(true)
    expect(both.price!.toSignificant(6)).toBe('0.25')
  })

  it.each([
    ['no account', { typedValue: '1' }, { account: undefined }, 'Connect Wallet', undefined],
    ['unreadable pair', { typedValue: '1' }, { pairState: PoolState.INVALID, pair: null }, 'Choose a valid pair', 'Enter an amount'],
    ['empty wallet', { typedValue: '1' }, { balanceA: whole(TOKEN_A, 0n), balanceB: whole(TOKEN_B, 0n) }, 'No token balance', 'Insufficient BBB balance'],
    ['above A balance only', { typedValue: '51' }, { balanceB: whole(TOKEN_B, 1000n) }, undefined, 'Insufficient AAA balance'],
    ['zero typed', { typedValue: '0' }, {}, undefined, 'Enter an amount'],
  ] as const)('%s', (_name, form, inputs, error, addError) => {
    const info = derive(form, inputs as Partial<ClassicMintInputs>)
    expect([info.error, info.addError]).toEqual([error, addError])
  })
})

describe('classic router call data', () => {
  it('adds with the native side as value and minimums under the slippage', () => {
    const call = classicAddCallParameters(whole(NATIVE, 2n), whole(TOKEN_B, 8n), { slippageBps: 1050, recipient: ACCOUNT, deadline: 5n })
    expect(call.value).toBe(2n * 10n ** 18n)
    expect(decodeFunctionData({ abi: CLASSIC_ROUTER_ABI, data: call.calldata })).toEqual({
      functionName: 'addLiquidityETH',
      args: [TOKEN_B.address, 8n * 10n ** 18n, (8n * 10n ** 18n * 8950n) / 10000n, (2n * 10n ** 18n * 8950n) / 10000n, ACCOUNT, 5n],
    })
  })

  it('removes half of an LP balance for its share of both reserves', () => {
    const shown = classicRemoveAmounts(PAIR, SUPPLY, raw(PAIR.liquidityToken, 10n ** 18n), new Percent(50, 100), TOKEN_A, TOKEN_B)
    expect([shown.liquidity.quotient, shown.amountA.quotient, shown.amountB.quotient]).toEqual([5n * 10n ** 17n, 25n * 10n ** 16n, 10n ** 18n])
    const call = classicRemoveCallParameters(shown.liquidity, shown.amountA, shown.amountB, { slippageBps: 0, recipient: ACCOUNT, deadline: 5n })
    expect(decodeFunctionData({ abi: CLASSIC_ROUTER_ABI, data: call.calldata })).toEqual({
      functionName: 'removeLiquidity',
      args: [TOKEN_A.address, TOKEN_B.address, 5n * 10n ** 17n, 25n * 10n ** 16n, 10n ** 18n, ACCOUNT, 5n],
    })
  })
})
