import { FEE_ON_DIVISOR_FACTOR, FEES_DENOMINATOR, FEES_NUMERATOR, MINIMUM_LIQUIDITY } from '../constants'
import { ERC20Token } from '../currency/erc20Token'
import type { Token } from '../currency/token'
import { InsufficientInputAmountError, InsufficientReservesError, invariant } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Price } from '../fractions/price'
import { sqrt } from '../utils/sqrt'
import { getPairAddress } from './computePairAddress'

/** A classic constant-product pair of two tokens, of the V2 kind or (isV1) the V1 kind. */
export class Pair {
  public readonly isV1: boolean
  private readonly tokenAmounts: [CurrencyAmount<Token>, CurrencyAmount<Token>]
  private lpToken?: ERC20Token
  private prices?: [Price<Token, Token>, Price<Token, Token>]

  public static getAddress(tokenA: Token, tokenB: Token, isV2 = false): `0x${string}` {
    return getPairAddress(tokenA, tokenB, isV2)
  }

  public constructor(currencyAmountA: CurrencyAmount<Token>, tokenAmountB: CurrencyAmount<Token>, isV1 = false) {
    this.tokenAmounts = currencyAmountA.currency.sortsBefore(tokenAmountB.currency) ? [currencyAmountA, tokenAmountB] : [tokenAmountB, currencyAmountA]
    this.isV1 = isV1
  }

  /** The LP token, at the pair's address (derived on first use, since quoting never needs it). */
  public get liquidityToken(): ERC20Token {
    if (!this.lpToken) {
      const address = Pair.getAddress(this.token0, this.token1, !this.isV1)
      this.lpToken = this.isV1 ? new ERC20Token(this.chainId, address, 18, 'DLP555', 'vlkr LP') : new ERC20Token(this.chainId, address, 18, 'DLP', 'Velkor LP')
    }
    return this.lpToken
  }

  public involvesToken(token: Token): boolean {
    return token.equals(this.token0) || token.equals(this.token1)
  }

  /** reserve1 / reserve0: the price of token0 in token1. */
  public get token0Price(): Price<Token, Token> {
    return this.cachedPrices()[0]
  }

  public get token1Price(): Price<Token, Token> {
    return this.cachedPrices()[1]
  }

  private cachedPrices(): [Price<Token, Token>, Price<Token, Token>] {
    if (!this.prices) {
      const price0 = new Price(this.token0, this.token1, this.tokenAmounts[0].quotient, this.tokenAmounts[1].quotient)
      this.prices = [price0, price0.invert()]
    }
    return this.prices
  }

  public priceOf(token: Token): Price<Token, Token> {
    invariant(this.involvesToken(token), 'TOKEN')
    return token.equals(this.token0) ? this.token0Price : this.token1Price
  }

  public get chainId(): number {
    return this.token0.chainId
  }

  public get token0(): Token {
    return this.tokenAmounts[0].currency
  }

  public get token1(): Token {
    return this.tokenAmounts[1].currency
  }

  public get reserve0(): CurrencyAmount<Token> {
    return this.tokenAmounts[0]
  }

  public get reserve1(): CurrencyAmount<Token> {
    return this.tokenAmounts[1]
  }

  public reserveOf(token: Token): CurrencyAmount<Token> {
    invariant(this.involvesToken(token), 'TOKEN')
    return token.equals(this.token0) ? this.reserve0 : this.reserve1
  }

  public getOutputAmount(inputAmount: CurrencyAmount<Token>): [CurrencyAmount<Token>, Pair] {
    invariant(this.involvesToken(inputAmount.currency), 'TOKEN')
    const r0 = this.reserve0.quotient
    const r1 = this.reserve1.quotient
    if (r0 === 0n || r1 === 0n) throw new InsufficientReservesError()
    const zeroIn = inputAmount.currency.equals(this.token0)
    const reserveIn = zeroIn ? r0 : r1
    const reserveOut = zeroIn ? r1 : r0
    const amountIn = inputAmount.quotient
    // a negative amount would only make the formula divide by zero or pay out
    if (amountIn <= 0n) throw new InsufficientInputAmountError()
    const inWithFee = amountIn * FEES_NUMERATOR
    const out = (inWithFee * reserveOut) / (reserveIn * FEES_DENOMINATOR + inWithFee)
    if (out === 0n) throw new InsufficientInputAmountError()
    const outputToken = zeroIn ? this.token1 : this.token0
    const outputAmount = CurrencyAmount.fromRawAmount(outputToken, out)
    return [outputAmount, this.afterTrade(inputAmount.currency, reserveIn + amountIn, outputToken, reserveOut - out)]
  }

  public getInputAmount(outputAmount: CurrencyAmount<Token>): [CurrencyAmount<Token>, Pair] {
    invariant(this.involvesToken(outputAmount.currency), 'TOKEN')
    const r0 = this.reserve0.quotient
    const r1 = this.reserve1.quotient
    const zeroOut = outputAmount.currency.equals(this.token0)
    const reserveOut = zeroOut ? r0 : r1
    const reserveIn = zeroOut ? r1 : r0
    const out = outputAmount.quotient
    invariant(out >= 0n, 'AMOUNT')
    if (r0 === 0n || r1 === 0n || out >= reserveOut) throw new InsufficientReservesError()
    const amountIn = (reserveIn * out * FEES_DENOMINATOR) / ((reserveOut - out) * FEES_NUMERATOR) + 1n
    const inputToken = zeroOut ? this.token1 : this.token0
    return [CurrencyAmount.fromRawAmount(inputToken, amountIn), this.afterTrade(inputToken, reserveIn + amountIn, outputAmount.currency, reserveOut - out)]
  }

  private afterTrade(inToken: Token, reserveIn: bigint, outToken: Token, reserveOut: bigint): Pair {
    return new Pair(CurrencyAmount.fromRawAmount(inToken, reserveIn), CurrencyAmount.fromRawAmount(outToken, reserveOut), this.isV1)
  }

  public getLiquidityMinted(
    totalSupply: CurrencyAmount<Token>,
    tokenAmountA: CurrencyAmount<Token>,
    tokenAmountB: CurrencyAmount<Token>,
  ): CurrencyAmount<Token> {
    invariant(totalSupply.currency.equals(this.liquidityToken), 'LIQUIDITY')
    const [amount0, amount1] = tokenAmountA.currency.sortsBefore(tokenAmountB.currency) ? [tokenAmountA, tokenAmountB] : [tokenAmountB, tokenAmountA]
    invariant(amount0.currency.equals(this.token0) && amount1.currency.equals(this.token1), 'TOKEN')
    const supply = totalSupply.quotient
    let liquidity: bigint
    if (supply === 0n) {
      liquidity = sqrt(amount0.quotient * amount1.quotient) - MINIMUM_LIQUIDITY
    } else {
      if (this.reserve0.quotient === 0n || this.reserve1.quotient === 0n) throw new InsufficientReservesError()
      const from0 = (amount0.quotient * supply) / this.reserve0.quotient
      const from1 = (amount1.quotient * supply) / this.reserve1.quotient
      liquidity = from0 <= from1 ? from0 : from1
    }
    if (liquidity <= 0n) throw new InsufficientInputAmountError()
    return CurrencyAmount.fromRawAmount(this.liquidityToken, liquidity)
  }

  public getLiquidityValue(
    token: Token,
    totalSupply: CurrencyAmount<Token>,
    liquidity: CurrencyAmount<Token>,
    feeOn = false,
    kLast?: bigint | string | number,
  ): CurrencyAmount<Token> {
    invariant(this.involvesToken(token), 'TOKEN')
    invariant(totalSupply.currency.equals(this.liquidityToken), 'TOTAL_SUPPLY')
    invariant(liquidity.currency.equals(this.liquidityToken), 'LIQUIDITY')
    invariant(liquidity.quotient <= totalSupply.quotient, 'LIQUIDITY')
    let supply = totalSupply.quotient
    invariant(supply > 0n, 'TOTAL_SUPPLY')
    if (feeOn) {
      invariant(kLast !== undefined && kLast !== null, 'K_LAST')
      const k = BigInt(kLast)
      if (k !== 0n) {
        const rootK = sqrt(this.reserve0.quotient * this.reserve1.quotient)
        const rootKLast = sqrt(k)
        if (rootK > rootKLast) {
          supply += (supply * (rootK - rootKLast)) / (rootK * FEE_ON_DIVISOR_FACTOR + rootKLast)
        }
      }
    }
    return CurrencyAmount.fromRawAmount(token, (liquidity.quotient * this.reserveOf(token).quotient) / supply)
  }
}
