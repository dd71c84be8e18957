import { describe, expect, test } from 'vitest'
import { CurrencyAmount } from '../../exchange'
import { PoolState, pairFromReserves } from '../../shared/liquidity'
import { NATIVE, TOKEN_A, TOKEN_B } from '../../shared/liquidity-forms/core/fixtures'
import { findOutcome } from '../find/findOutcome'
import { classicRemoveError, pairPriceLines, percentText, receiveSwitchLink } from './classicRemoveText'
import { pooledAmounts, shareText } from './holdingFigures'

const pair = pairFromReserves(TOKEN_A, TOKEN_B, [3000n, 1000n])
const lp = (raw: bigint) => CurrencyAmount.fromRawAmount(pair.liquidityToken, raw)

describe('holding figures', () => {
  test('pooled amounts are the exact shares of the reserves, none while the supply reads below the balance', () => {
    const [a, b] = pooledAmounts({ pair, totalSupply: lp(1000n), balance: lp(333n) })
    expect([a!.quotient, b!.quotient]).toEqual([999n, 333n])
    expect(pooledAmounts({ pair, totalSupply: lp(100n), balance: lp(333n) })).toEqual([undefined, undefined])
  })

  test.each([
    [1n, 1_000_000n, 2, '<0.01'],
    [1n, 100n, 2, '1.00'],
    [1n, 3n, 6, '33.333333'],
    [0n, 100n, 2, '0.00'],
    [5n, 0n, 2, '0'],
  ])('share of %i in %i to %i decimals', (balance, supply, decimals, want) => {
    expect(shareText(lp(balance), lp(supply), decimals)).toBe(want)
  })
})

describe('classic remove texts', () => {
  test.each([
    [0, '0'],
    [0.5, '<1'],
    [1, '1'],
    [75, '75'],
  ])('percent %d reads %s', (percent, want) => {
    expect(percentText(percent)).toBe(want)
  })

  test('no account, then no amount, are the errors; amounts and an account clear them', () => {
    expect(classicRemoveError({})).toBe('Connect Wallet')
    expect(classicRemoveError({ account: '0x1' })).toBe('Enter an amount')
    expect(classicRemoveError({ account: '0x1', liquidity: 0n, amountA: 0n, amountB: 0n })).toBe('Enter an amount')
    expect(classicRemoveError({ account: '0x1', liquidity: 5n, amountA: 1n, amountB: 1n })).toBeUndefined()
  })
})

describe('receive switch link', () => {
  const WRAPPED = NATIVE.wrapped
  const native = { id: 'PLS', currency: NATIVE }
  const wrapped = { id: WRAPPED.address, currency: WRAPPED }
  const a = { id: TOKEN_A.address, currency: TOKEN_A }
  const b = { id: TOKEN_B.address, currency: TOKEN_B }
  test.each([
    ['native first', [native, a], { text: `Receive ${WRAPPED.symbol}`, href: `/remove/v2?currency=${WRAPPED.address}&currency=${TOKEN_A.address}` }],
    ['native second', [a, native], { text: `Receive ${WRAPPED.symbol}`, href: `/remove/v2?currency=${TOKEN_A.address}&currency=${WRAPPED.address}` }],
    ['wrapped first', [wrapped, b], { text: 'Receive PLS', href: `/remove/v2?currency=PLS&currency=${TOKEN_B.address}` }],
    ['wrapped second', [b, wrapped], { text: 'Receive PLS', href: `/remove/v2?currency=${TOKEN_B.address}&currency=PLS` }],
    ['two tokens', [a, b], undefined],
    ['currencies not loaded', [{ id: 'PLS', currency: undefined }, a], undefined],
  ] as const)('%s', (_, members, want) => {
    expect(receiveSwitchLink(members, WRAPPED, 'PLS')).toEqual(want)
  })

  test('prices both ways at the reserves, none for another pair or an empty one', () => {
    expect(pairPriceLines(pair, TOKEN_A, TOKEN_B)).toEqual(['1 AAA = 0.333333 BBB', '1 BBB = 3 AAA'])
    expect(pairPriceLines(pair, TOKEN_A, NATIVE)).toBeUndefined()
    expect(pairPriceLines(pairFromReserves(TOKEN_A, TOKEN_B, [0n, 0n]), TOKEN_A, TOKEN_B)).toBeUndefined()
  })
})

describe('findOutcome', () => {
  test.each([
    ['select', { hasBoth: false, connected: true, state: PoolState.LOADING, balance: undefined }],
    ['connect', { hasBoth: false, connected: false, state: PoolState.LOADING, balance: undefined }],
    ['held', { hasBoth: true, connected: true, state: PoolState.EXISTS, balance: 5n }],
    ['no-balance', { hasBoth: true, connected: true, state: PoolState.EXISTS, balance: 0n }],
    ['no-balance', { hasBoth: true, connected: false, state: PoolState.EXISTS, balance: undefined }],
    ['not-found', { hasBoth: true, connected: true, state: PoolState.NOT_EXISTS, balance: undefined }],
    ['invalid', { hasBoth: true, connected: true, state: PoolState.INVALID, balance: undefined }],
    ['loading', { hasBoth: true, connected: true, state: PoolState.LOADING, balance: undefined }],
  ])('%s', (want, args) => {
    expect(findOutcome(args)).toBe(want)
  })
})
