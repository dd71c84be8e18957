import { createSlice, type PayloadAction } from '@reduxjs/toolkit'
import { CurrencyAmount, Percent, tryParseAmount, type Currency, type Pair, type Token } from '../../exchange'
import { classicRemoveAmounts } from '../../shared/liquidity-forms/core/classicLiquidity'
import { classicRemoveError } from './classicRemoveText'

/** The input a classic removal was last given: a percentage, an LP amount or an amount of either member. */
export enum BurnField {
  LIQUIDITY_PERCENT = 'LIQUIDITY_PERCENT',
  LIQUIDITY = 'LIQUIDITY',
  CURRENCY_A = 'CURRENCY_A',
  CURRENCY_B = 'CURRENCY_B',
}

export interface BurnState {
  independentField: BurnField
  typedValue: string
}

export const initialBurnState: Readonly<BurnState> = Object.freeze({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '0' })

/**
 * Application-wide (not per page): a share picked on one classic removal page
 * is still there on the other until it is changed.
 */
export const burnSlice = createSlice({
  name: 'burn',
  initialState: initialBurnState as BurnState,
  reducers: {
    typeInputBurn(_state, action: PayloadAction<{ field: BurnField; typedValue: string }>) {
      return { independentField: action.payload.field, typedValue: action.payload.typedValue }
    },
  },
})

export const { typeInputBurn } = burnSlice.actions

const PLAIN_DECIMAL = /^(\d*)(?:\.(\d*))?$/

/** Typed percent text ("50", "0.5") as an exact fraction of one; nothing for text that is not a plain number. */
export function percentFromText(text: string): Percent | undefined {
  const match = PLAIN_DECIMAL.exec(text)
  if (!match || (match[1] === '' && (match[2] ?? '') === '')) return undefined
  const [, whole, fraction = ''] = match
  return new Percent(BigInt(`${whole || '0'}${fraction}`), 100n * 10n ** BigInt(fraction.length))
}

/** `part` over `whole` when the part is there and not above the whole (of which there is some). */
function shareNotAbove(part: bigint | undefined, whole: bigint | undefined): Percent | undefined {
  if (part === undefined || !whole || part > whole) return undefined
  return new Percent(part, whole)
}

export interface BurnInputs {
  state: BurnState
  account?: string
  currencyA?: Currency
  currencyB?: Currency
  pair?: Pair
  /** The account's LP balance of the pair. */
  balance?: CurrencyAmount<Token>
  totalSupply?: CurrencyAmount<Token>
}

export interface BurnParsedAmounts {
  [BurnField.LIQUIDITY_PERCENT]: Percent
  [BurnField.LIQUIDITY]?: CurrencyAmount<Token>
  [BurnField.CURRENCY_A]?: CurrencyAmount<Currency>
  [BurnField.CURRENCY_B]?: CurrencyAmount<Currency>
}

export interface DerivedBurn {
  parsedAmounts: BurnParsedAmounts
  error?: string
}

const ZERO = new Percent(0n, 1n)
const ONE = new Percent(1n, 1n)

/**
 * The share of the LP balance the last input asks for, and what burning it
 * pays. A typed LP amount or member amount counts only when it is not above
 * what the balance holds; anything else is a share of 0, which parses to no
 * amounts. Each member's amount is what the pair pays for the LP amount
 * burned (the share of the balance rounded down to raw units, then its share
 * of the reserve rounded down), so it never promises a raw unit more than
 * the burn will send.
 */
export function deriveBurnAmounts({ state, account, currencyA, currencyB, pair, balance, totalSupply }: BurnInputs): DerivedBurn {
  const tokenA = currencyA?.wrapped
  const tokenB = currencyB?.wrapped
  const valuesKnown = Boolean(pair && balance && totalSupply && tokenA && tokenB && totalSupply.quotient >= balance.quotient && totalSupply.quotient > 0n)
  const valueOf = (token: Token | undefined) =>
    valuesKnown && token && pair!.involvesToken(token) ? pair!.getLiquidityValue(token, totalSupply!, balance!) : undefined
  const valueA = valueOf(tokenA)
  const valueB = valueOf(tokenB)

  const { independentField: field, typedValue } = state
  let percentage: Percent | undefined
  if (field === BurnField.LIQUIDITY_PERCENT) percentage = percentFromText(typedValue)
  else if (field === BurnField.LIQUIDITY) percentage = shareNotAbove(tryParseAmount(typedValue, pair?.liquidityToken)?.quotient, balance?.quotient)
  else if (field === BurnField.CURRENCY_A) percentage = shareNotAbove(tryParseAmount(typedValue, currencyA)?.quotient, valueA?.quotient)
  else percentage = shareNotAbove(tryParseAmount(typedValue, currencyB)?.quotient, valueB?.quotient)
  // a typed percent above 100 would burn more than the balance: it asks for nothing
  if (!percentage || percentage.greaterThan(ONE)) percentage = ZERO

  const parsedAmounts: BurnParsedAmounts = { [BurnField.LIQUIDITY_PERCENT]: percentage }
  if (percentage.greaterThan(ZERO) && pair && balance) {
    const liquidity = CurrencyAmount.fromRawAmount(pair.liquidityToken, percentage.multiply(balance.quotient).quotient)
    if (liquidity.quotient > 0n) parsedAmounts[BurnField.LIQUIDITY] = liquidity
    if (liquidity.quotient > 0n && valueA && valueB) {
      const paid = classicRemoveAmounts(pair, totalSupply!, balance, percentage, currencyA!, currencyB!)
      parsedAmounts[BurnField.CURRENCY_A] = paid.amountA
      parsedAmounts[BurnField.CURRENCY_B] = paid.amountB
    }
  }
  const error = classicRemoveError({
    account,
    liquidity: parsedAmounts[BurnField.LIQUIDITY]?.quotient,
    amountA: parsedAmounts[BurnField.CURRENCY_A]?.quotient,
    amountB: parsedAmounts[BurnField.CURRENCY_B]?.quotient,
  })
  return { parsedAmounts, error }
}

/** A percentage as a number with two decimals, rounded down (what the slider and the percent text show). */
export function percentNumber(percent: Percent): number {
  if (percent.denominator === 0n) return 0
  return Number((percent.numerator * 10_000n) / percent.denominator) / 100
}
