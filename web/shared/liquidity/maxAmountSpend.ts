import { CurrencyAmount, MIN_NATIVE_RESERVE, type Currency } from '../../exchange'

/** The most that may be entered: a native balance keeps 0.001 back for gas; a token balance is spent whole. */
export function maxAmountSpend<T extends Currency>(balance: CurrencyAmount<T> | undefined): CurrencyAmount<T> | undefined {
  if (!balance) return undefined
  if (!balance.currency.isNative) return balance
  const raw = balance.quotient
  return CurrencyAmount.fromRawAmount(balance.currency, raw > MIN_NATIVE_RESERVE ? raw - MIN_NATIVE_RESERVE : 0n)
}
