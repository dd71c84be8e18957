import { describe, expect, it } from 'vitest'
import { Percent } from '../fractions/percent'
import { getD, getSwapInput, getSwapOutput, getY } from '../stable/stableSwap'
import { E18, amount, token0, token1, token2, token3 } from './fixtures'

const fee = new Percent(4n, 10000n)
// token0: 18 decimals, token2: 6 decimals — balanced at one million each
const balances = [amount(token0, 1_000_000n * E18), amount(token2, 1_000_000n * 10n ** 6n)]
const args = { amplifier: 1000n, balances, fee }

describe('stable pools', () => {
  it('keeps the invariant: D of balanced coins is their sum, and y of no trade is the balance', () => {
    const b = [1000n * E18, 1000n * E18]
    expect(getD(1000n, b)).toBe(2000n * E18)
    expect(getY(1000n, b, 0, 1, 0n) - b[1]).toBeLessThanOrEqual(1n)
    expect(getD(1000n, [0n, 0n])).toBe(0n)
  })

  it('swaps near one for one across decimals, less the fee', () => {
    const out = getSwapOutput({ ...args, outputCurrency: token2, amount: amount(token0, 1000n * E18) })
    expect(out.currency).toBe(token2)
    expect(out.quotient).toBeLessThan((1000n * 10n ** 6n * 9996n) / 10000n)
    expect(out.quotient).toBeGreaterThan((1000n * 10n ** 6n * 9995n) / 10000n)
  })

  it('asks a little more input than the output it gives', () => {
    const input = getSwapInput({ ...args, outputCurrency: token0, amount: amount(token2, 1000n * 10n ** 6n) })
    expect(input.currency).toBe(token0)
    expect(input.quotient).toBeGreaterThan(1000n * E18)
    expect(input.quotient).toBeLessThan(1001n * E18)
  })

  it.each([
    [
      'a currency outside the pool',
      () => getSwapOutput({ ...args, outputCurrency: token3, amount: amount(token0, 1n) }),
      'Input currency or output currency does not match currencies of token balances.',
    ],
    [
      'the same currency in and out',
      () => getSwapOutput({ ...args, outputCurrency: token0, amount: amount(token0, 1n) }),
      'Input currency or output currency does not match currencies of token balances.',
    ],
    ['fewer than two coins for D', () => getD(1n, [1n]), 'To get constant D, pool should have at least two coins.'],
    ['fewer than two coins for y', () => getY(1n, [1n], 0, 1, 1n), 'To get y, pool should have at least two coins.'],
    ['a bad index', () => getY(1n, [1n, 1n], 0, 0, 1n), 'Invalid i: 0 and j: 0'],
    ['an empty balance', () => getY(10n, [0n, 5n, 5n], 1, 2, 1n), 'Insufficient liquidity'],
    [
      'an output beyond the balance',
      () => getSwapInput({ ...args, outputCurrency: token0, amount: amount(token2, 2_000_000n * 10n ** 6n) }),
      'Insufficient liquidity',
    ],
  ])('refuses %s', (_name, call, message) => {
    expect(call).toThrow(message)
  })

  it('ignores a third coin the trade does not touch only in its invariant', () => {
    const three = [...balances, amount(token1, 1_000_000n * E18)]
    const out = getSwapOutput({ amplifier: 1000n, balances: three, fee, outputCurrency: token1, amount: amount(token2, 10n ** 6n) })
    expect(out.currency).toBe(token1)
    expect(out.quotient).toBeGreaterThan((E18 * 9990n) / 10000n)
  })
})
