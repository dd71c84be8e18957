import { formatUnits, parseUnits } from 'viem'

/** Staked tokens and LP tokens of these farms have 18 decimals. */
export const STAKE_DECIMALS = 18

/**
 * The typed amount with a comma read as a point, or null when it is not
 * digits with at most one separator and at most `maxFractionDigits` after it.
 */
export function readAmountInput(text: string, maxFractionDigits = STAKE_DECIMALS): string | null {
  const match = /^(\d*)(?:[.,](\d*))?$/.exec(text)
  if (!match) return null
  const fraction = match[2] ?? ''
  if (fraction.length > maxFractionDigits) return null
  return match[2] === undefined ? match[1] : `${match[1]}.${fraction}`
}

/** The typed amount in raw units, or null when it is not an amount. */
export function amountToRaw(text: string, decimals = STAKE_DECIMALS): bigint | null {
  const amount = readAmountInput(text, decimals)
  if (amount === null || !/\d/.test(amount)) return null
  return parseUnits(amount.startsWith('.') ? `0${amount}` : amount, decimals)
}

const toRaw = (value: string | bigint) => {
  if (typeof value === 'bigint') return value
  return /^\d+$/.test(value) ? BigInt(value) : 0n
}

/** Why a stake or unstake of the typed amount cannot be sent, or null when it can. */
export function amountProblem(text: string, availableRaw: string | bigint): 'invalid' | 'zero' | 'exceeds' | null {
  const raw = amountToRaw(text)
  if (raw === null) return 'invalid'
  if (raw === 0n) return 'zero'
  return raw > toRaw(availableRaw) ? 'exceeds' : null
}

/** Whether the typed amount needs an approval first: more than the allowance. */
export function needsApproval(text: string, allowanceRaw: string | bigint): boolean {
  const raw = amountToRaw(text)
  return raw !== null && raw > toRaw(allowanceRaw)
}

/** A quick-button amount: `percent` of the balance with 18 fraction digits, trailing zeros dropped. */
export function percentOfBalance(balanceRaw: string | bigint, percent: number): string {
  if (!Number.isInteger(percent) || percent < 0 || percent > 100) return '0'
  // Half up at the last of the 18 digits, like a decimal rounded to fixed places.
  return formatUnits((toRaw(balanceRaw) * BigInt(percent) + 50n) / 100n, STAKE_DECIMALS)
}
