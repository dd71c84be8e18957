import {
  CurrencyAmount,
  FeeAmount,
  MAX_SQRT_RATIO,
  MIN_SQRT_RATIO,
  Pool,
  Position,
  TickMath,
  encodeSqrtRatioX96,
  priceToClosestTick,
  tickToPrice,
  tryParseAmount,
  type Currency,
  type Price,
  type Token,
} from '../../../exchange'
import { PoolState } from '../../liquidity'
import { limitTicks } from './feeTiers'
import { MintField, type MintFormState } from './mintFormState'
import { tryParsePrice, tryParseTick } from './tryParseTick'

export interface MintInputs {
  currencyA?: Currency
  currencyB?: Currency
  baseCurrency?: Currency
  fee?: FeeAmount
  poolState: PoolState
  pool?: Pool | null
  /** The increase page passes the position it grows; its ticks win over the typed range. */
  existingPosition?: Position
  form: MintFormState
  account?: string
  balanceA?: CurrencyAmount<Currency>
  balanceB?: CurrencyAmount<Currency>
}

export interface MintInfo {
  dependentField: MintField
  noLiquidity: boolean
  invertPrice: boolean
  pool?: Pool
  price?: Price<Token, Token>
  invalidPrice: boolean
  tickLower?: number
  tickUpper?: number
  ticksAtLimit: { lower: boolean; upper: boolean }
  invalidRange: boolean
  outOfRange: boolean
  invalidPool: boolean
  parsedAmountA?: CurrencyAmount<Currency>
  parsedAmountB?: CurrencyAmount<Currency>
  depositADisabled: boolean
  depositBDisabled: boolean
  position?: Position
  errorMessage?: string
}

function sortedTokens(a?: Currency, b?: Currency): [Token, Token] | undefined {
  const [ta, tb] = [a?.wrapped, b?.wrapped]
  if (!ta || !tb || ta.equals(tb)) return undefined
  return ta.sortsBefore(tb) ? [ta, tb] : [tb, ta]
}

function sqrtRatioOf(price: Price<Token, Token>): bigint {
  return encodeSqrtRatioX96(price.numerator, price.denominator)
}

/** The typed starting price as token0 in token1; typed in the base currency's terms. */
function startingPrice(token0: Token, token1: Token, invertPrice: boolean, text: string): Price<Token, Token> | undefined {
  const price = invertPrice ? tryParsePrice(token1, token0, text)?.invert() : tryParsePrice(token0, token1, text)
  // a zero price cannot be inverted or initialised: treat it as no price yet
  if (!price || price.numerator === 0n || price.denominator === 0n) return undefined
  return price
}

export function deriveMintInfo(inputs: MintInputs): MintInfo {
  const { currencyA, currencyB, baseCurrency, fee, poolState, existingPosition, form, account } = inputs
  const dependentField = form.independentField === MintField.CURRENCY_A ? MintField.CURRENCY_B : MintField.CURRENCY_A
  const tokens = sortedTokens(currencyA, currencyB)
  const [token0, token1] = tokens ?? []
  const noLiquidity = poolState === PoolState.NOT_EXISTS
  const invertPrice = Boolean(baseCurrency && token0 && !baseCurrency.wrapped.equals(token0))
  const invalidPool = poolState === PoolState.INVALID

  let price: Price<Token, Token> | undefined
  if (token0 && token1) {
    if (noLiquidity) price = startingPrice(token0, token1, invertPrice, form.startPriceTypedValue)
    else if (inputs.pool) price = inputs.pool.token0Price
  }
  const invalidPrice = price ? !(sqrtRatioOf(price) >= MIN_SQRT_RATIO && sqrtRatioOf(price) < MAX_SQRT_RATIO) : false

  let pool: Pool | undefined
  if (noLiquidity && price && !invalidPrice && token0 && token1 && fee !== undefined) {
    const tick = priceToClosestTick(price)
    pool = new Pool(token0, token1, fee, TickMath.getSqrtRatioAtTick(tick), 0n, tick, [])
  } else if (!noLiquidity && inputs.pool) pool = inputs.pool

  const limits = fee !== undefined ? limitTicks(fee) : undefined
  let tickLower: number | undefined
  let tickUpper: number | undefined
  if (existingPosition) {
    ;({ tickLower, tickUpper } = existingPosition)
  } else if (token0 && token1 && fee !== undefined && limits) {
    const [base, quote] = invertPrice ? [token1, token0] : [token0, token1]
    const bound = (value: string | true, limit: number) => (value === true ? limit : tryParseTick(base, quote, fee, value))
    // prices of the inverted pair fall as ticks rise, so the left input bounds the top
    tickLower = invertPrice ? bound(form.rightRangeTypedValue, limits.lower) : bound(form.leftRangeTypedValue, limits.lower)
    tickUpper = invertPrice ? bound(form.leftRangeTypedValue, limits.upper) : bound(form.rightRangeTypedValue, limits.upper)
  }
  const ticksAtLimit = { lower: limits !== undefined && tickLower === limits.lower, upper: limits !== undefined && tickUpper === limits.upper }
  const invalidRange = tickLower !== undefined && tickUpper !== undefined && tickLower >= tickUpper
  const outOfRange = Boolean(
    !invalidRange &&
    pool &&
    token0 &&
    token1 &&
    tickLower !== undefined &&
    tickUpper !== undefined &&
    (pool.token0Price.lessThan(tickToPrice(token0, token1, tickLower)) || pool.token0Price.greaterThan(tickToPrice(token0, token1, tickUpper))),
  )

  const independentCurrency = form.independentField === MintField.CURRENCY_A ? currencyA : currencyB
  const dependentCurrency = form.independentField === MintField.CURRENCY_A ? currencyB : currencyA
  const independentAmount = tryParseAmount(form.typedValue, independentCurrency)
  let dependentAmount: CurrencyAmount<Currency> | undefined
  if (independentAmount && dependentCurrency && pool && tickLower !== undefined && tickUpper !== undefined && !invalidRange && !outOfRange && token0) {
    const raw = independentAmount.quotient
    const position = independentAmount.currency.wrapped.equals(token0)
      ? Position.fromAmount0({ pool, tickLower, tickUpper, amount0: raw, useFullPrecision: true })
      : Position.fromAmount1({ pool, tickLower, tickUpper, amount1: raw })
    const other = independentAmount.currency.wrapped.equals(token0) ? position.mintAmounts.amount1 : position.mintAmounts.amount0
    dependentAmount = CurrencyAmount.fromRawAmount(dependentCurrency, other)
  }
  const parsedAmountA = form.independentField === MintField.CURRENCY_A ? independentAmount : dependentAmount
  const parsedAmountB = form.independentField === MintField.CURRENCY_A ? dependentAmount : independentAmount

  const disabledSide = (currency?: Currency) => {
    if (invalidRange) return true
    if (!pool || !currency || !token0 || tickLower === undefined || tickUpper === undefined) return false
    const isToken0 = currency.wrapped.equals(token0)
    return (isToken0 && pool.tickCurrent >= tickUpper) || (!isToken0 && pool.tickCurrent <= tickLower)
  }
  const depositADisabled = disabledSide(currencyA)
  const depositBDisabled = disabledSide(currencyB)

  let position: Position | undefined
  if (pool && token0 && tickLower !== undefined && tickUpper !== undefined && !invalidRange) {
    const amountOf = (token: Token) => {
      const aIs = currencyA?.wrapped.equals(token)
      const amount = aIs ? (depositADisabled ? undefined : parsedAmountA) : depositBDisabled ? undefined : parsedAmountB
      return amount?.quotient ?? 0n
    }
    position = Position.fromAmounts({ pool, tickLower, tickUpper, amount0: amountOf(token0), amount1: amountOf(pool.token1), useFullPrecision: true })
  }

  let errorMessage: string | undefined
  if (!account) errorMessage = 'Connect Wallet'
  else if (invalidPool) errorMessage = 'Invalid pair'
  else if (invalidPrice) errorMessage = 'Invalid price input'
  else if ((!parsedAmountA && !depositADisabled) || (!parsedAmountB && !depositBDisabled)) errorMessage = 'Enter an amount'
  const insufficient = (amount?: CurrencyAmount<Currency>, balance?: CurrencyAmount<Currency>) =>
    amount && (amount.quotient === 0n || (balance !== undefined && amount.greaterThan(balance)))
  if (account && insufficient(parsedAmountA, inputs.balanceA)) errorMessage = `Insufficient ${currencyA?.symbol} balance`
  if (account && insufficient(parsedAmountB, inputs.balanceB)) errorMessage = `Insufficient ${currencyB?.symbol} balance`

  return {
    dependentField,
    noLiquidity,
    invertPrice,
    pool,
    price,
    invalidPrice,
    tickLower,
    tickUpper,
    ticksAtLimit,
    invalidRange,
    outOfRange,
    invalidPool,
    parsedAmountA,
    parsedAmountB,
    depositADisabled,
    depositBDisabled,
    position,
    errorMessage,
  }
}
