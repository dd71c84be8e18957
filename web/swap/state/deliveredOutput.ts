import { CurrencyAmount, Pair, TradeType, isV2Pool, type Currency, type SmartTrade, type TradeRoute, type V2Pool } from '../../exchange'

/**
 * What a route pays out on the smart router. The router's classic leg pays
 * the first pair the input its own reverse quote asks for (rounded up by a
 * unit at every hop) and then prices each hop forward from what the pair
 * actually received. For an exact output that forward amount can exceed the
 * amount aimed at: one raw unit of a 6-decimal input is worth about 10^12
 * raw units of an 18-decimal output. Concentrated routes pay exactly.
 */
function routeDelivery(tradeType: TradeType, route: TradeRoute): bigint {
  if (tradeType !== TradeType.EXACT_OUTPUT || route.pools.length === 0 || !route.pools.every(isV2Pool)) return route.outputAmount.quotient
  try {
    let amount = route.inputAmount.wrapped
    for (const pool of route.pools as V2Pool[]) [amount] = new Pair(pool.reserve0.wrapped, pool.reserve1.wrapped).getOutputAmount(amount)
    // the forward output of the rounded-up input is never below the aim; should a quote disagree, the aim stands
    return amount.quotient > route.outputAmount.quotient ? amount.quotient : route.outputAmount.quotient
  } catch {
    return route.outputAmount.quotient
  }
}

/** The output the chain will deliver for a trade: its output, plus what classic legs of an exact output add. */
export function deliveredOutput(trade: SmartTrade): CurrencyAmount<Currency> {
  if (trade.tradeType !== TradeType.EXACT_OUTPUT) return trade.outputAmount
  const raw = trade.routes.reduce((sum, route) => sum + routeDelivery(trade.tradeType, route), 0n)
  return raw === trade.outputAmount.quotient ? trade.outputAmount : CurrencyAmount.fromRawAmount(trade.outputAmount.currency, raw)
}
