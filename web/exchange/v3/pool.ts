import type { Token } from '../currency/token'
import { invariant } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Price } from '../fractions/price'
import { BigintIsh } from '../constants'
import { computePoolAddress } from './computePoolAddress'
import { FeeAmount, MAX_SQRT_RATIO, MAX_TICK, MIN_SQRT_RATIO, MIN_TICK, Q192, TICK_SPACINGS } from './internalConstants'
import { LiquidityMath } from './liquidityMath'
import { SwapMath } from './swapMath'
import { Tick, TickConstructorArgs } from './tick'
import { NoTickDataProvider, TickDataProvider, TickListDataProvider } from './tickDataProvider'
import { TickMath, cachedSqrtRatioAtTick } from './tickMath'

const NO_TICK_DATA_PROVIDER_DEFAULT = new NoTickDataProvider()
const INT256_LIMIT = 1n << 255n

export interface SwapResult {
  amountSpecifiedRemaining: bigint
  amountCalculated: bigint
  sqrtRatioX96: bigint
  liquidity: bigint
  tickCurrent: number
}

function isPromise<T>(value: T | Promise<T>): value is Promise<T> {
  return typeof (value as Promise<T>)?.then === 'function'
}

/** A concentrated-liquidity pool's state, with a local swap simulation over known ticks. */
export class Pool {
  public readonly token0: Token
  public readonly token1: Token
  public readonly fee: FeeAmount
  public readonly sqrtRatioX96: bigint
  public readonly liquidity: bigint
  public readonly tickCurrent: number
  public readonly tickDataProvider: TickDataProvider
  private price0?: Price<Token, Token>
  private price1?: Price<Token, Token>

  public static getAddress(
    tokenA: Token,
    tokenB: Token,
    fee: FeeAmount,
    initCodeHashManualOverride?: `0x${string}` | string,
    deployerAddressOverride?: `0x${string}` | string,
  ): `0x${string}` {
    return computePoolAddress({ deployerAddress: deployerAddressOverride, tokenA, tokenB, fee, initCodeHashManualOverride })
  }

  public constructor(
    tokenA: Token,
    tokenB: Token,
    fee: FeeAmount,
    sqrtRatioX96: BigintIsh,
    liquidity: BigintIsh,
    tickCurrent: number,
    ticks: TickDataProvider | ReadonlyArray<Tick | TickConstructorArgs> = NO_TICK_DATA_PROVIDER_DEFAULT,
  ) {
    invariant(Number.isInteger(fee) && fee >= 0 && fee < 1_000_000, 'FEE')
    ;[this.token0, this.token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
    this.fee = fee
    this.sqrtRatioX96 = BigInt(sqrtRatioX96)
    this.liquidity = BigInt(liquidity)
    this.tickCurrent = tickCurrent
    this.tickDataProvider = Array.isArray(ticks) ? new TickListDataProvider(ticks, TICK_SPACINGS[fee]) : (ticks as TickDataProvider)
  }

  public involvesToken(token: Token): boolean {
    return token.equals(this.token0) || token.equals(this.token1)
  }

  /** Price of token0 in token1: sqrtRatio² / 2^192. */
  public get token0Price(): Price<Token, Token> {
    return (this.price0 ??= new Price(this.token0, this.token1, Q192, this.sqrtRatioX96 * this.sqrtRatioX96))
  }

  public get token1Price(): Price<Token, Token> {
    return (this.price1 ??= new Price(this.token1, this.token0, this.sqrtRatioX96 * this.sqrtRatioX96, Q192))
  }

  public priceOf(token: Token): Price<Token, Token> {
    invariant(this.involvesToken(token), 'TOKEN')
    return token.equals(this.token0) ? this.token0Price : this.token1Price
  }

  public get chainId(): number {
    return this.token0.chainId
  }

  public get tickSpacing(): number {
    return TICK_SPACINGS[this.fee]
  }

  /** Exact input: the output for an input amount, and the pool after the swap. A swap that runs out of liquidity returns what it filled. */
  public async getOutputAmount(inputAmount: CurrencyAmount<Token>, sqrtPriceLimitX96?: bigint): Promise<[CurrencyAmount<Token>, Pool]> {
    invariant(this.involvesToken(inputAmount.currency), 'TOKEN')
    invariant(inputAmount.quotient >= 0n, 'AMOUNT')
    const zeroForOne = inputAmount.currency.equals(this.token0)
    const result = await this.swap(zeroForOne, inputAmount.quotient, sqrtPriceLimitX96)
    const outputToken = zeroForOne ? this.token1 : this.token0
    return [CurrencyAmount.fromRawAmount(outputToken, -result.amountCalculated), this.afterSwap(result)]
  }

  /** Exact output: the input needed for an output amount, and the pool after the swap. The whole output must be available. */
  public async getInputAmount(outputAmount: CurrencyAmount<Token>, sqrtPriceLimitX96?: bigint): Promise<[CurrencyAmount<Token>, Pool]> {
    invariant(outputAmount.currency.isToken && this.involvesToken(outputAmount.currency), 'TOKEN')
    invariant(outputAmount.quotient >= 0n, 'AMOUNT')
    const zeroForOne = outputAmount.currency.equals(this.token1)
    const result = await this.swap(zeroForOne, -outputAmount.quotient, sqrtPriceLimitX96)
    invariant(result.amountSpecifiedRemaining === 0n, 'INSUFICIENT_LIQUIDITY')
    const inputToken = zeroForOne ? this.token0 : this.token1
    return [CurrencyAmount.fromRawAmount(inputToken, result.amountCalculated), this.afterSwap(result)]
  }

  private afterSwap({ sqrtRatioX96, liquidity, tickCurrent }: SwapResult): Pool {
    return new Pool(this.token0, this.token1, this.fee, sqrtRatioX96, liquidity, tickCurrent, this.tickDataProvider)
  }

  /**
   * The pool contract's swap loop. A positive amount is exact input, a
   * negative one exact output. Provider answers are awaited only when they
   * are promises, so list-backed pools run without extra turns per tick.
   */
  public async swap(zeroForOne: boolean, amountSpecified: bigint, sqrtPriceLimitX96?: bigint): Promise<SwapResult> {
    const limit = sqrtPriceLimitX96 ?? (zeroForOne ? MIN_SQRT_RATIO + 1n : MAX_SQRT_RATIO - 1n)
    if (zeroForOne) {
      invariant(limit > MIN_SQRT_RATIO, 'RATIO_MIN')
      invariant(limit < this.sqrtRatioX96, 'RATIO_CURRENT')
    } else {
      invariant(limit < MAX_SQRT_RATIO, 'RATIO_MAX')
      invariant(limit > this.sqrtRatioX96, 'RATIO_CURRENT')
    }
    // the pool takes the amount as an int256
    invariant(amountSpecified < INT256_LIMIT && amountSpecified >= -INT256_LIMIT, 'AMOUNT')
    const exactInput = amountSpecified >= 0n
    const provider = this.tickDataProvider
    const spacing = this.tickSpacing
    let remaining = amountSpecified
    let calculated = 0n
    let sqrtPriceX96 = this.sqrtRatioX96
    let tick = this.tickCurrent
    let liquidity = this.liquidity

    while (remaining !== 0n && sqrtPriceX96 !== limit) {
      const sqrtPriceStartX96 = sqrtPriceX96
      let next = provider.nextInitializedTickWithinOneWord(tick, zeroForOne, spacing)
      if (isPromise(next)) next = await next
      let [tickNext, initialized] = next
      if (tickNext < MIN_TICK) tickNext = MIN_TICK
      else if (tickNext > MAX_TICK) tickNext = MAX_TICK
      const sqrtPriceNextX96 = cachedSqrtRatioAtTick(tickNext)
      const target = (zeroForOne ? sqrtPriceNextX96 < limit : sqrtPriceNextX96 > limit) ? limit : sqrtPriceNextX96
      const [sqrtAfter, amountIn, amountOut, feeAmount] = SwapMath.computeSwapStep(sqrtPriceX96, target, liquidity, remaining, this.fee)
      sqrtPriceX96 = sqrtAfter
      if (exactInput) {
        remaining -= amountIn + feeAmount
        calculated -= amountOut
      } else {
        remaining += amountOut
        calculated += amountIn + feeAmount
      }
      if (sqrtPriceX96 === sqrtPriceNextX96) {
        if (initialized) {
          let crossed = provider.getTick(tickNext)
          if (isPromise(crossed)) crossed = await crossed
          const liquidityNet = BigInt(crossed.liquidityNet)
          liquidity = LiquidityMath.addDelta(liquidity, zeroForOne ? -liquidityNet : liquidityNet)
        }
        tick = zeroForOne ? tickNext - 1 : tickNext
      } else if (sqrtPriceX96 !== sqrtPriceStartX96) {
        tick = TickMath.getTickAtSqrtRatio(sqrtPriceX96)
      }
    }
    return { amountSpecifiedRemaining: remaining, amountCalculated: calculated, sqrtRatioX96: sqrtPriceX96, liquidity, tickCurrent: tick }
  }
}
