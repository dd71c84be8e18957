import type { Currency } from '../currency/baseCurrency'
import { invariant } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Fraction } from '../fractions/fraction'
import { Percent } from '../fractions/percent'

const PRECISION = 10n ** 18n
const MAX_ITERATIONS = 255
const ONE = new Fraction(1n)

export interface StableSwapArgs {
  amplifier: bigint
  balances: CurrencyAmount<Currency>[]
  outputCurrency: Currency
  amount: CurrencyAmount<Currency>
  fee: Percent
}

function toPrecise(raw: bigint, decimals: number): bigint {
  return (raw * PRECISION) / 10n ** BigInt(decimals)
}

function fromPrecise(precise: bigint, decimals: number): bigint {
  return (precise * 10n ** BigInt(decimals)) / PRECISION
}

function floorDiv(a: bigint, b: bigint): bigint {
  const q = a / b
  return q * b !== a && a < 0n !== b < 0n ? q - 1n : q
}

function movedAtMostOne(a: bigint, b: bigint): boolean {
  return a > b ? a - b <= 1n : b - a <= 1n
}

/** The StableSwap invariant D of 18-decimal balances. */
export function getD(amplifier: bigint, balances: bigint[]): bigint {
  const n = BigInt(balances.length)
  if (balances.length < 2) throw new Error('To get constant D, pool should have at least two coins.')
  const sum = balances.reduce((s, b) => s + b, 0n)
  if (sum === 0n) return 0n
  const ann = amplifier * n
  let d = sum
  for (let i = 0; i < MAX_ITERATIONS; i++) {
    let dP = d
    for (const balance of balances) dP = (dP * d) / (balance * n + 1n)
    const previous = d
    d = ((ann * sum + dP * n) * d) / ((ann - 1n) * d + (n + 1n) * dP)
    if (movedAtMostOne(d, previous)) break
  }
  return d
}

/** The new balance of coin j that keeps D when x is added to coin i. */
export function getY(amplifier: bigint, balances: bigint[], i: number, j: number, x: bigint): bigint {
  const count = balances.length
  if (count < 2) throw new Error('To get y, pool should have at least two coins.')
  if (!(i >= 0 && j >= 0 && i < count && j < count && i !== j)) throw new Error(`Invalid i: ${i} and j: ${j}`)
  const n = BigInt(count)
  const d = getD(amplifier, balances)
  const ann = amplifier * n
  let c = d
  let sum = 0n
  for (let k = 0; k < count; k++) {
    if (k === j) continue
    const xk = k === i ? balances[k] + x : balances[k]
    if (xk <= 0n) throw new Error('Insufficient liquidity')
    c = (c * d) / (xk * n)
    sum += xk
  }
  if (balances[j] <= 0n) throw new Error('Insufficient liquidity')
  c = (c * d) / (ann * n)
  const b = sum + d / ann
  let y = d
  for (let k = 0; k < MAX_ITERATIONS; k++) {
    const previous = y
    y = (y * y + c) / (2n * y + b - d)
    if (movedAtMostOne(y, previous)) break
  }
  return y
}

/** Output of a stable pool for an input amount; a negative amount asks for that much output instead (see getSwapInput). */
export function getSwapOutput({ amplifier, balances: balanceAmounts, outputCurrency, amount, fee }: StableSwapArgs): CurrencyAmount<Currency> {
  // a fee of 100 % or more leaves nothing to swap (and would divide by zero below)
  invariant(!fee.lessThan(0n) && fee.lessThan(1n), 'FEE')
  const inputToken = amount.currency.wrapped
  const outputToken = outputCurrency.wrapped
  const i = balanceAmounts.findIndex(({ currency }) => currency.wrapped.equals(inputToken))
  const j = balanceAmounts.findIndex(({ currency }) => currency.wrapped.equals(outputToken))
  if (i === -1 || j === -1 || i === j) throw new Error('Input currency or output currency does not match currencies of token balances.')
  const balances = balanceAmounts.map((a) => toPrecise(a.quotient, a.currency.decimals))
  const raw = amount.quotient
  const exactOutput = raw < 0n
  const x = toPrecise(raw, amount.currency.decimals)
  let result: bigint
  if (!exactOutput) {
    const dy = balances[j] - getY(amplifier, balances, i, j, x)
    result = dy - new Fraction(dy).multiply(fee).quotient
  } else {
    // x is the (negative) amount taken out of coin i, grossed up by the fee and floored
    const afterFee = ONE.subtract(fee)
    const xWithFee = floorDiv(x * afterFee.denominator, afterFee.numerator)
    result = getY(amplifier, balances, i, j, xWithFee) - balances[j]
  }
  if (result < 0n) throw new Error('Insufficient liquidity to perform the swap')
  return CurrencyAmount.fromRawAmount(outputCurrency, fromPrecise(result, outputCurrency.decimals))
}

/** Input a stable pool needs for an output amount; `outputCurrency` names the currency paid in. */
export function getSwapInput({ amount, ...rest }: StableSwapArgs): CurrencyAmount<Currency> {
  return getSwapOutput({ ...rest, amount: CurrencyAmount.fromRawAmount(amount.currency, -amount.quotient) })
}

/** Chains with stable-swap pools. None of the exchange's chains is among them, so stable paths stay idle here. */
export const STABLE_SWAP_SUPPORTED_CHAIN_IDS: readonly number[] = [56]

export function isStableSwapSupported(chainId: number): boolean {
  return STABLE_SWAP_SUPPORTED_CHAIN_IDS.includes(chainId)
}
