import { Percent, RouteType, getMidPrice, type SmartTrade } from '../../exchange'

const PARTIAL_FILL_IMPACT = new Percent(50n, 100n)

/**
 * Whether the pools may stop short of the trade (a concentrated pool runs out
 * of range, a price limit is hit), leaving unspent native input behind. The
 * price impact here includes the pools' fees. When the impact cannot be
 * worked out, the answer is yes: the refund it leads to costs little and
 * returns nothing when nothing is left.
 */
export function riskOfPartialFill(trade: SmartTrade): boolean {
  if (trade.routes.length === 1 && trade.routes[0].type === RouteType.V2) return false
  try {
    let midOutput: bigint = 0n
    for (const route of trade.routes) midOutput += getMidPrice(route).quote(route.inputAmount.wrapped).quotient
    if (midOutput === 0n) return true
    const impact = new Percent(midOutput - trade.outputAmount.quotient, midOutput)
    return impact.greaterThan(PARTIAL_FILL_IMPACT)
  } catch {
    return true
  }
}
