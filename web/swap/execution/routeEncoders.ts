import { encodeFunctionData } from 'viem'
import {
  TradeType,
  encodeRouteToPath,
  involvesCurrency,
  isStablePool,
  isV2Pool,
  isV3Pool,
  maximumAmountIn,
  minimumAmountOut,
  type Currency,
  type PoolRecord,
  type SmartTrade,
  type StablePool,
  type TradeRoute,
  type V3Pool,
} from '../../exchange'
import { SMART_ROUTER_ABI } from './smartRouterAbi'
import { PATH_ERROR, UNSUPPORTED_ROUTE, UNSUPPORTED_ROUTE_TO_ENCODE, UNSUPPORTED_TRADE } from './errors'
import { ROUTER_MARKER } from './markers'
import type { Address, EncodeContext, Hex } from './types'

type PoolKind = 'V2' | 'V3' | 'STABLE'

/** One leg as the router sees it: tokens in order, its pools, and what to send where. */
interface Leg {
  tokens: Currency[]
  pools: PoolRecord[]
  recipient: Address
  amountIn: bigint
  amountOut: bigint
}

const addressesOf = (tokens: Currency[]): Address[] => tokens.map((t) => t.wrapped.address)

function poolKind(pool: PoolRecord): PoolKind | undefined {
  if (isV2Pool(pool)) return 'V2'
  if (isV3Pool(pool)) return 'V3'
  if (isStablePool(pool)) return 'STABLE'
  return undefined
}

function routeBounds(trade: SmartTrade, route: TradeRoute, ctx: EncodeContext) {
  return {
    maxIn: maximumAmountIn(trade, ctx.slippage, route.inputAmount).quotient,
    minOut: minimumAmountOut(trade, ctx.slippage, route.outputAmount).quotient,
  }
}

function v2Call(exactIn: boolean, leg: Leg): Hex {
  const path = addressesOf(leg.tokens)
  return exactIn
    ? encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'swapExactTokensForTokens', args: [leg.amountIn, leg.amountOut, path, leg.recipient] })
    : encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'swapTokensForExactTokens', args: [leg.amountOut, leg.amountIn, path, leg.recipient] })
}

function stableCall(exactIn: boolean, leg: Leg): Hex {
  const path = addressesOf(leg.tokens)
  // the router tells two-coin from three-coin pools by this number
  const flags = leg.pools.map((pool) => BigInt((pool as StablePool).balances.length))
  return exactIn
    ? encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'exactInputStableSwap', args: [path, flags, leg.amountIn, leg.amountOut, leg.recipient] })
    : encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'exactOutputStableSwap', args: [path, flags, leg.amountOut, leg.amountIn, leg.recipient] })
}

/** A route of one pool uses the single-pool calls; a section of a longer route always uses the path calls. */
function v3Call(exactIn: boolean, leg: Leg, singlePool = leg.pools.length === 1): Hex {
  const { recipient, amountIn, amountOut } = leg
  if (singlePool) {
    const [tokenIn, tokenOut] = addressesOf(leg.tokens)
    const fee = (leg.pools[0] as V3Pool).fee
    return exactIn
      ? encodeFunctionData({
          abi: SMART_ROUTER_ABI,
          functionName: 'exactInputSingle',
          args: [{ tokenIn, tokenOut, fee, recipient, amountIn, amountOutMinimum: amountOut, sqrtPriceLimitX96: 0n }],
        })
      : encodeFunctionData({
          abi: SMART_ROUTER_ABI,
          functionName: 'exactOutputSingle',
          args: [{ tokenIn, tokenOut, fee, recipient, amountOut, amountInMaximum: amountIn, sqrtPriceLimitX96: 0n }],
        })
  }
  const route = { pools: leg.pools as V3Pool[], path: leg.tokens }
  return exactIn
    ? encodeFunctionData({
        abi: SMART_ROUTER_ABI,
        functionName: 'exactInput',
        args: [{ path: encodeRouteToPath(route, false), recipient, amountIn, amountOutMinimum: amountOut }],
      })
    : encodeFunctionData({
        abi: SMART_ROUTER_ABI,
        functionName: 'exactOutput',
        args: [{ path: encodeRouteToPath(route, true), recipient, amountOut, amountInMaximum: amountIn }],
      })
}

const ROUTE_CALL: Record<PoolKind, (exactIn: boolean, leg: Leg) => Hex> = { V2: v2Call, V3: v3Call, STABLE: stableCall }
const SECTION_CALL: Record<PoolKind, (exactIn: boolean, leg: Leg) => Hex> = {
  V2: v2Call,
  V3: (exactIn, leg) => v3Call(exactIn, leg, false),
  STABLE: stableCall,
}

/** A trade of exactly one classic route, with the trade-wide bounds. */
export function encodeV2Swap(trade: SmartTrade, ctx: EncodeContext): Hex {
  const route = trade.routes[0]
  const exactIn = trade.tradeType === TradeType.EXACT_INPUT
  const maxIn = maximumAmountIn(trade, ctx.slippage).quotient
  const minOut = minimumAmountOut(trade, ctx.slippage).quotient
  return v2Call(exactIn, {
    tokens: route.path,
    pools: route.pools,
    recipient: ctx.recipient,
    amountIn: maxIn,
    amountOut: exactIn && ctx.aggregatedSlippageCheck ? 0n : minOut,
  })
}

/** One call per route of concentrated pools, each with its own bounds. */
export function encodeV3Swap(trade: SmartTrade, ctx: EncodeContext): Hex[] {
  const exactIn = trade.tradeType === TradeType.EXACT_INPUT
  return trade.routes.map((route) => {
    const { maxIn, minOut } = routeBounds(trade, route, ctx)
    return v3Call(exactIn, {
      tokens: route.path,
      pools: route.pools,
      recipient: ctx.recipient,
      amountIn: maxIn,
      amountOut: exactIn && ctx.aggregatedSlippageCheck ? 0n : minOut,
    })
  })
}

/** A trade of a single route of stable pools; anything else cannot be encoded this way. */
export function encodeStableSwap(trade: SmartTrade, ctx: EncodeContext): Hex {
  if (trade.routes.length !== 1 || !trade.routes[0].pools.length || !trade.routes[0].pools.every(isStablePool)) throw new Error(UNSUPPORTED_TRADE)
  const route = trade.routes[0]
  const exactIn = trade.tradeType === TradeType.EXACT_INPUT
  return stableCall(exactIn, {
    tokens: route.path,
    pools: route.pools,
    recipient: ctx.recipient,
    amountIn: maximumAmountIn(trade, ctx.slippage).quotient,
    amountOut: exactIn && ctx.aggregatedSlippageCheck ? 0n : minimumAmountOut(trade, ctx.slippage).quotient,
  })
}

interface Section {
  kind: PoolKind | undefined
  pools: PoolRecord[]
  tokens: Currency[]
}

/** Consecutive pools of one kind, each with the tokens it walks through from the route's input. */
function cutIntoSections(route: TradeRoute): Section[] {
  const sections: Section[] = []
  let current = route.path[0]?.wrapped
  route.pools.forEach((pool, i) => {
    // the route's own path names the next token, which also covers stable pools of three coins
    const next = route.path[i + 1]?.wrapped
    if (!current || !next || !involvesCurrency(pool, current) || !involvesCurrency(pool, next) || next.equals(current)) throw new Error(PATH_ERROR)
    const kind = poolKind(pool)
    const last = sections[sections.length - 1]
    if (last && last.kind === kind) {
      last.pools.push(pool)
      last.tokens.push(next)
    } else {
      sections.push({ kind, pools: [pool], tokens: [current, next] })
    }
    current = next
  })
  return sections
}

/**
 * Routes of any kinds. A route of several pool kinds becomes one call per
 * section: earlier sections leave their output with the router, and the next
 * section spends that balance (amount 0).
 */
export function encodeMixedRouteSwap(trade: SmartTrade, ctx: EncodeContext): Hex[] {
  const exactIn = trade.tradeType === TradeType.EXACT_INPUT
  const calls: Hex[] = []
  for (const route of trade.routes) {
    const { maxIn, minOut } = routeBounds(trade, route, ctx)
    if (route.pools.length === 1) {
      const kind = poolKind(route.pools[0])
      if (!kind) throw new Error(UNSUPPORTED_ROUTE_TO_ENCODE)
      const amountOut = exactIn && ctx.aggregatedSlippageCheck ? 0n : minOut
      calls.push(ROUTE_CALL[kind](exactIn, { tokens: route.path.slice(0, 2), pools: route.pools, recipient: ctx.recipient, amountIn: maxIn, amountOut }))
      continue
    }
    const sections = cutIntoSections(route)
    // an exact output cannot be chained through the router's balance: the later sections would have no amount to aim at
    if (!exactIn && sections.length > 1) throw new Error(UNSUPPORTED_ROUTE)
    sections.forEach((section, i) => {
      if (!section.kind) throw new Error(UNSUPPORTED_ROUTE)
      const first = i === 0
      const last = i === sections.length - 1
      calls.push(
        SECTION_CALL[section.kind](exactIn, {
          tokens: section.tokens,
          pools: section.pools,
          recipient: last ? ctx.recipient : ROUTER_MARKER,
          amountIn: first ? maxIn : 0n,
          // one total check replaces the per-route minimums, except where a later section must guard the chained output
          amountOut: last && !(exactIn && ctx.aggregatedSlippageCheck && sections.length === 1) ? minOut : 0n,
        }),
      )
    })
  }
  return calls
}
