import { BigintIsh, MaxUint256 } from '../constants'
import type { Token } from '../currency/token'
import { invariant } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Percent } from '../fractions/percent'
import { Price } from '../fractions/price'
import { encodeSqrtRatioX96 } from './encodeSqrtRatioX96'
import { MAX_SQRT_RATIO, MAX_TICK, MIN_SQRT_RATIO, MIN_TICK } from './internalConstants'
import { maxLiquidityForAmounts } from './maxLiquidityForAmounts'
import { Pool } from './pool'
import { tickToPrice } from './priceTickConversions'
import { SqrtPriceMath } from './sqrtPriceMath'
import { TickMath, cachedSqrtRatioAtTick } from './tickMath'

interface PositionConstructorArgs {
  pool: Pool
  tickLower: number
  tickUpper: number
  liquidity: BigintIsh
}

type RawAmounts = { amount0: bigint; amount1: bigint }

/**
 * The token amounts of `liquidity` in [lower, upper) at the price `sqrtP`
 * (current tick `tick`), rounded up for deposits and down for withdrawals.
 */
function amountsAt(sqrtP: bigint, tick: number, lower: number, upper: number, liquidity: bigint, roundUp: boolean): RawAmounts {
  const sqrtLower = cachedSqrtRatioAtTick(lower)
  const sqrtUpper = cachedSqrtRatioAtTick(upper)
  if (tick < lower) return { amount0: SqrtPriceMath.getAmount0Delta(sqrtLower, sqrtUpper, liquidity, roundUp), amount1: 0n }
  if (tick < upper) {
    return {
      amount0: SqrtPriceMath.getAmount0Delta(sqrtP, sqrtUpper, liquidity, roundUp),
      amount1: SqrtPriceMath.getAmount1Delta(sqrtLower, sqrtP, liquidity, roundUp),
    }
  }
  return { amount0: 0n, amount1: SqrtPriceMath.getAmount1Delta(sqrtLower, sqrtUpper, liquidity, roundUp) }
}

/** Liquidity in a pool between two usable ticks. */
export class Position {
  public readonly pool: Pool
  public readonly tickLower: number
  public readonly tickUpper: number
  public readonly liquidity: bigint
  private withdrawable?: RawAmounts
  private deposit?: RawAmounts
  private token0Amount?: CurrencyAmount<Token>
  private token1Amount?: CurrencyAmount<Token>

  public constructor({ pool, liquidity, tickLower, tickUpper }: PositionConstructorArgs) {
    invariant(tickLower < tickUpper, 'TICK_ORDER')
    invariant(tickLower >= MIN_TICK && tickLower % pool.tickSpacing === 0, 'TICK_LOWER')
    invariant(tickUpper <= MAX_TICK && tickUpper % pool.tickSpacing === 0, 'TICK_UPPER')
    this.pool = pool
    this.tickLower = tickLower
    this.tickUpper = tickUpper
    this.liquidity = BigInt(liquidity)
  }

  public get token0PriceLower(): Price<Token, Token> {
    return tickToPrice(this.pool.token0, this.pool.token1, this.tickLower)
  }

  public get token0PriceUpper(): Price<Token, Token> {
    return tickToPrice(this.pool.token0, this.pool.token1, this.tickUpper)
  }

  private get withdrawableAmounts(): RawAmounts {
    return (this.withdrawable ??= amountsAt(this.pool.sqrtRatioX96, this.pool.tickCurrent, this.tickLower, this.tickUpper, this.liquidity, false))
  }

  /** Token0 the position holds (what a burn returns), rounded down. */
  public get amount0(): CurrencyAmount<Token> {
    return (this.token0Amount ??= CurrencyAmount.fromRawAmount(this.pool.token0, this.withdrawableAmounts.amount0))
  }

  public get amount1(): CurrencyAmount<Token> {
    return (this.token1Amount ??= CurrencyAmount.fromRawAmount(this.pool.token1, this.withdrawableAmounts.amount1))
  }

  /** What minting this liquidity takes from the owner, rounded up. */
  public get mintAmounts(): Readonly<RawAmounts> {
    return (this.deposit ??= amountsAt(this.pool.sqrtRatioX96, this.pool.tickCurrent, this.tickLower, this.tickUpper, this.liquidity, true))
  }

  /** The square-root prices the pool may move to within the slippage, clamped to the valid range. */
  private ratiosAfterSlippage(slippageTolerance: Percent): { sqrtRatioX96Lower: bigint; sqrtRatioX96Upper: bigint } {
    const price = this.pool.token0Price.asFraction
    const priceLower = price.multiply(new Percent(1).subtract(slippageTolerance))
    const priceUpper = price.multiply(slippageTolerance.add(1))
    let sqrtRatioX96Lower = encodeSqrtRatioX96(priceLower.numerator, priceLower.denominator)
    if (sqrtRatioX96Lower <= MIN_SQRT_RATIO) sqrtRatioX96Lower = MIN_SQRT_RATIO + 1n
    let sqrtRatioX96Upper = encodeSqrtRatioX96(priceUpper.numerator, priceUpper.denominator)
    if (sqrtRatioX96Upper >= MAX_SQRT_RATIO) sqrtRatioX96Upper = MAX_SQRT_RATIO - 1n
    return { sqrtRatioX96Lower, sqrtRatioX96Upper }
  }

  private poolsAfterSlippage(slippageTolerance: Percent): { poolLower: Pool; poolUpper: Pool } {
    const { sqrtRatioX96Lower, sqrtRatioX96Upper } = this.ratiosAfterSlippage(slippageTolerance)
    const { token0, token1, fee } = this.pool
    return {
      poolLower: new Pool(token0, token1, fee, sqrtRatioX96Lower, 0n, TickMath.getTickAtSqrtRatio(sqrtRatioX96Lower)),
      poolUpper: new Pool(token0, token1, fee, sqrtRatioX96Upper, 0n, TickMath.getTickAtSqrtRatio(sqrtRatioX96Upper)),
    }
  }

  /** Minimum amounts a mint of this position may take if the price moves within the slippage. */
  public mintAmountsWithSlippage(slippageTolerance: Percent): Readonly<RawAmounts> {
    const { poolLower, poolUpper } = this.poolsAfterSlippage(slippageTolerance)
    const { tickLower, tickUpper } = this
    const created = Position.fromAmounts({ pool: this.pool, tickLower, tickUpper, ...this.mintAmounts, useFullPrecision: false })
    const { amount0 } = new Position({ pool: poolUpper, liquidity: created.liquidity, tickLower, tickUpper }).mintAmounts
    const { amount1 } = new Position({ pool: poolLower, liquidity: created.liquidity, tickLower, tickUpper }).mintAmounts
    return { amount0, amount1 }
  }

  /** Minimum amounts a burn of this position returns if the price moves within the slippage. */
  public burnAmountsWithSlippage(slippageTolerance: Percent): Readonly<RawAmounts> {
    const { poolLower, poolUpper } = this.poolsAfterSlippage(slippageTolerance)
    const { tickLower, tickUpper, liquidity } = this
    const amount0 = new Position({ pool: poolUpper, liquidity, tickLower, tickUpper }).amount0.quotient
    const amount1 = new Position({ pool: poolLower, liquidity, tickLower, tickUpper }).amount1.quotient
    return { amount0, amount1 }
  }

  /** The largest position the two amounts can fund at the pool's current price. */
  public static fromAmounts({
    pool,
    tickLower,
    tickUpper,
    amount0,
    amount1,
    useFullPrecision,
  }: {
    pool: Pool
    tickLower: number
    tickUpper: number
    amount0: BigintIsh
    amount1: BigintIsh
    useFullPrecision: boolean
  }): Position {
    const sqrtRatioAX96 = cachedSqrtRatioAtTick(tickLower)
    const sqrtRatioBX96 = cachedSqrtRatioAtTick(tickUpper)
    const liquidity = maxLiquidityForAmounts(pool.sqrtRatioX96, sqrtRatioAX96, sqrtRatioBX96, amount0, amount1, useFullPrecision)
    return new Position({ pool, tickLower, tickUpper, liquidity })
  }

  public static fromAmount0({
    pool,
    tickLower,
    tickUpper,
    amount0,
    useFullPrecision,
  }: {
    pool: Pool
    tickLower: number
    tickUpper: number
    amount0: BigintIsh
    useFullPrecision: boolean
  }): Position {
    return Position.fromAmounts({ pool, tickLower, tickUpper, amount0, amount1: MaxUint256, useFullPrecision })
  }

  public static fromAmount1({ pool, tickLower, tickUpper, amount1 }: { pool: Pool; tickLower: number; tickUpper: number; amount1: BigintIsh }): Position {
    return Position.fromAmounts({ pool, tickLower, tickUpper, amount0: MaxUint256, amount1, useFullPrecision: true })
  }
}
