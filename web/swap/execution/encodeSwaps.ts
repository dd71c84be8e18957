import {
  CurrencyAmount,
  RouteType,
  TradeType,
  maximumAmountIn,
  minimumAmountOut,
  validateAndParseAddress,
  type Currency,
  type SmartTrade,
} from '../../exchange'
import { encodeMixedRouteSwap, encodeV2Swap, encodeV3Swap } from './routeEncoders'
import { ROUTER_MARKER, SENDER_MARKER } from './markers'
import type { Address, EncodeContext, Hex, SwapOptions } from './types'

export interface EncodedSwaps {
  calldatas: Hex[]
  sampleTrade: SmartTrade
  routerMustCustody: boolean
  inputIsNative: boolean
  outputIsNative: boolean
  totalAmountIn: CurrencyAmount<Currency>
  minimumAmountOut: CurrencyAmount<Currency>
  quoteAmountOut: CurrencyAmount<Currency>
}

/** The checksummed recipient, or the sender marker when none is given. */
export function resolveRouterRecipient(recipient: string | null | undefined): Address {
  return recipient ? validateAndParseAddress(recipient) : SENDER_MARKER
}

function sum(amounts: CurrencyAmount<Currency>[]): CurrencyAmount<Currency> {
  return amounts.slice(1).reduce((total, amount) => total.add(amount), amounts[0])
}

/** The calls of one or more trades of the same currencies and type, with the totals the closing calls need. */
export function encodeSwaps(trades: SmartTrade | SmartTrade[], options: SwapOptions): EncodedSwaps {
  const list = Array.isArray(trades) ? trades : [trades]
  if (list.length === 0) throw new Error('No trade to encode')
  const sampleTrade = list[0]
  for (const trade of list) {
    if (!trade.inputAmount.currency.equals(sampleTrade.inputAmount.currency)) throw new Error('TOKEN_IN_DIFF')
    if (!trade.outputAmount.currency.equals(sampleTrade.outputAmount.currency)) throw new Error('TOKEN_OUT_DIFF')
    if (trade.tradeType !== sampleTrade.tradeType) throw new Error('TRADE_TYPE_DIFF')
  }
  const routeCount = list.reduce((n, trade) => n + trade.routes.length, 0)
  const aggregatedSlippageCheck = sampleTrade.tradeType === TradeType.EXACT_INPUT && routeCount > 2
  const outputIsNative = sampleTrade.outputAmount.currency.isNative
  const inputIsNative = sampleTrade.inputAmount.currency.isNative
  const routerMustCustody = outputIsNative || aggregatedSlippageCheck
  const ctx: EncodeContext = {
    slippage: options.slippageTolerance,
    recipient: routerMustCustody ? ROUTER_MARKER : resolveRouterRecipient(options.recipient),
    aggregatedSlippageCheck,
  }

  const calldatas: Hex[] = []
  for (const trade of list) {
    if (trade.routes.length === 0) throw new Error('Unsupported trade to encode')
    if (trade.routes.length === 1 && trade.routes[0].type === RouteType.V2) calldatas.push(encodeV2Swap(trade, ctx))
    else if (trade.routes.every((route) => route.type === RouteType.V3)) calldatas.push(...encodeV3Swap(trade, ctx))
    else calldatas.push(...encodeMixedRouteSwap(trade, ctx))
  }

  return {
    calldatas,
    sampleTrade,
    routerMustCustody,
    inputIsNative,
    outputIsNative,
    totalAmountIn: sum(list.map((trade) => maximumAmountIn(trade, options.slippageTolerance))),
    minimumAmountOut: sum(list.map((trade) => minimumAmountOut(trade, options.slippageTolerance))),
    quoteAmountOut: sum(list.map((trade) => trade.outputAmount)),
  }
}
