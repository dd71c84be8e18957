import { TradeType } from '../constants'
import type { Currency } from '../currency/baseCurrency'
import { invariant } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Fraction } from '../fractions/fraction'
import type { Percent } from '../fractions/percent'
import { Price } from '../fractions/price'

const ONE = new Fraction(1n)

type AmountsTrade = { inputAmount?: CurrencyAmount<Currency>; outputAmount?: CurrencyAmount<Currency> }

/** Output per input in raw units; absent while either amount is missing or zero. */
export function getExecutionPrice(trade: AmountsTrade | null | undefined): Price<Currency, Currency> | undefined {
  if (!trade) return undefined
  const { inputAmount, outputAmount } = trade
  if (!inputAmount || !outputAmount || inputAmount.quotient === 0n || outputAmount.quotient === 0n) return undefined
  return new Price(inputAmount.currency, outputAmount.currency, inputAmount.quotient, outputAmount.quotient)
}

export function maximumAmountIn(
  trade: { tradeType: TradeType; inputAmount: CurrencyAmount<Currency> },
  slippage: Percent,
  amountIn: CurrencyAmount<Currency> = trade.inputAmount,
): CurrencyAmount<Currency> {
  invariant(!slippage.lessThan(0n), 'SLIPPAGE_TOLERANCE')
  if (trade.tradeType === TradeType.EXACT_INPUT) return amountIn
  return CurrencyAmount.fromRawAmount(amountIn.currency, ONE.add(slippage).multiply(amountIn.quotient).quotient)
}

export function minimumAmountOut(
  trade: { tradeType: TradeType; outputAmount: CurrencyAmount<Currency> },
  slippage: Percent,
  amountOut: CurrencyAmount<Currency> = trade.outputAmount,
): CurrencyAmount<Currency> {
  invariant(!slippage.lessThan(0n), 'SLIPPAGE_TOLERANCE')
  if (trade.tradeType === TradeType.EXACT_OUTPUT) return amountOut
  return CurrencyAmount.fromRawAmount(amountOut.currency, ONE.add(slippage).invert().multiply(amountOut.quotient).quotient)
}
