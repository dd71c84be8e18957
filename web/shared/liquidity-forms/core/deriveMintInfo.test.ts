import { describe, expect, it } from 'vitest'
import { FeeAmount } from '../../../exchange'
import { PoolState } from '../../liquidity'
import { deriveMintInfo, type MintInputs } from './deriveMintInfo'
import { poolAtTick, TOKEN_A, TOKEN_B, whole } from './fixtures'
import { MintField, initialMintFormState, type MintFormState } from './mintFormState'

const ACCOUNT = '0x00000000000000000000000000000000000000aa'

function derive(form: Partial<MintFormState>, inputs: Partial<MintInputs> = {}) {
  return deriveMintInfo({
    currencyA: TOKEN_A,
    currencyB: TOKEN_B,
    baseCurrency: TOKEN_A,
    fee: FeeAmount.MEDIUM,
    poolState: PoolState.EXISTS,
    pool: poolAtTick(0),
    account: ACCOUNT,
    balanceA: whole(TOKEN_A, 1000n),
    balanceB: whole(TOKEN_B, 1000n),
    form: { ...initialMintFormState, ...form },
    ...inputs,
  })
}

describe('range, flags and dependent amount around a pool at price 1', () => {
  it.each([
    // name, left, right, ticks, outOfRange, A disabled, B disabled
    ['in range', '0.5', '2', [-6950, 6950], false, false, false],
    ['range above the price (only A)', '2', '4', [6950, 13850], true, false, true],
    ['range below the price (only B)', '0.25', '0.5', [-13850, -6950], true, true, false],
    ['full range', true, true, [-887250, 887250], false, false, false],
    ['min above max', '2', '0.5', [6950, -6950], false, true, true],
  ] as const)('%s', (_name, left, right, ticks, outOfRange, aDisabled, bDisabled) => {
    const info = derive({ leftRangeTypedValue: left, rightRangeTypedValue: right, typedValue: '10' })
    expect([info.tickLower, info.tickUpper]).toEqual(ticks)
    expect([info.outOfRange, info.depositADisabled, info.depositBDisabled]).toEqual([outOfRange, aDisabled, bDisabled])
    expect(info.invalidRange).toBe(ticks[0] >= ticks[1])
    expect(info.ticksAtLimit).toEqual({ lower: left === true, upper: right === true })
  })

  it('derives the other amount only inside the range, and mints what both sides show', () => {
    const inRange = derive({ leftRangeTypedValue: '0.5', rightRangeTypedValue: '2', typedValue: '10' })
    // symmetric ticks around price 1 take equal amounts of both tokens, up to rounding in the pool's favour
    const dependent = inRange.parsedAmountB!.quotient
    expect(dependent - 10n ** 19n).toBeGreaterThanOrEqual(-1n)
    expect(dependent - 10n ** 19n).toBeLessThanOrEqual(1n)
    expect(inRange.position!.mintAmounts.amount0).toBeLessThanOrEqual(10n ** 19n)
    expect(inRange.position!.mintAmounts.amount1).toBeLessThanOrEqual(dependent)
    expect(inRange.errorMessage).toBeUndefined()

    const above = derive({ leftRangeTypedValue: '2', rightRangeTypedValue: '4', typedValue: '10' })
    expect(above.parsedAmountB).toBeUndefined()
    expect(above.position!.mintAmounts.amount1).toBe(0n)
    expect(above.errorMessage).toBeUndefined()

    const typedB = derive({ leftRangeTypedValue: '0.5', rightRangeTypedValue: '2', typedValue: '10', independentField: MintField.CURRENCY_B })
    expect(typedB.dependentField).toBe(MintField.CURRENCY_A)
    expect(typedB.parsedAmountA!.quotient - 10n ** 19n).toBeLessThanOrEqual(1n)
  })

  it('reads the bounds in the base currency: with B as base the left input bounds the upper tick', () => {
    const info = derive({ leftRangeTypedValue: '1', rightRangeTypedValue: '4' }, { baseCurrency: TOKEN_B })
    expect(info.invertPrice).toBe(true)
    expect([info.tickLower, info.tickUpper]).toEqual([-13850, 0])
  })
})

describe('a pool that does not exist yet', () => {
  it.each([
    // 4 lies at tick 13863.6…, 1/4 at -13863.6…: the pool starts at the tick at or below the price
    ['4', TOKEN_A, 13863, undefined],
    ['4', TOKEN_B, -13864, undefined],
    ['', TOKEN_A, undefined, undefined],
    ['0', TOKEN_A, undefined, undefined],
    ['1' + '0'.repeat(40), TOKEN_A, undefined, 'Invalid price input'],
  ])('starting price "%s"', (start, base, tick, error) => {
    const info = derive(
      { startPriceTypedValue: start, leftRangeTypedValue: true, rightRangeTypedValue: true, typedValue: '1' },
      { poolState: PoolState.NOT_EXISTS, pool: null, baseCurrency: base },
    )
    expect(info.noLiquidity).toBe(true)
    expect(info.pool?.tickCurrent).toBe(tick)
    expect(info.pool?.liquidity ?? 0n).toBe(0n)
    if (error) expect(info.errorMessage).toBe(error)
  })
})

describe('error message', () => {
  const range = { leftRangeTypedValue: '0.5', rightRangeTypedValue: '2' }
  it.each([
    ['no account', { typedValue: '1' }, { account: undefined }, 'Connect Wallet'],
    ['unreadable pool', { typedValue: '1' }, { poolState: PoolState.INVALID, pool: null }, 'Invalid pair'],
    ['nothing typed', { typedValue: '' }, {}, 'Enter an amount'],
    ['zero typed', { typedValue: '0' }, {}, 'Enter an amount'],
    ['junk typed', { typedValue: '1.2.3' }, {}, 'Enter an amount'],
    ['A above its balance', { typedValue: '1001' }, { balanceB: whole(TOKEN_B, 5000n) }, 'Insufficient AAA balance'],
    ['both above their balances: B wins', { typedValue: '1001' }, {}, 'Insufficient BBB balance'],
    ['within balances', { typedValue: '999' }, {}, undefined],
  ] as const)('%s', (_name, form, inputs, message) => {
    expect(derive({ ...range, ...form }, inputs as Partial<MintInputs>).errorMessage).toBe(message)
  })
})
