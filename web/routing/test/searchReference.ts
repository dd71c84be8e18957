// The searches whose chosen trade is pinned by a recorded fixture: candidate
// pools read once from the devnet, concentrated hops priced by a closed
// formula instead of the chain's quoter (so the test needs no chain), classic
// hops by the real local math. Any change of the trade found fails the test.
import {
  CurrencyAmount,
  Pair,
  TradeType,
  getPoolAddress,
  isV2Pool,
  isV3Pool,
  type Currency,
  type PoolRecord,
  type SmartTrade,
  type Token,
} from '../../exchange'
import { quoteLocally } from '../quoting/localQuoter'
import { needsOnChainQuote } from '../quoting/onchainQuoter'
import { withGasAdjustedQuote } from '../quoting/quoteRoute'
import type { QuoteOptions, QuoteProvider, RouteWithQuote, RouteWithoutQuote } from '../types'

export interface ReferenceCase {
  name: string
  /** Token keys of the devnet settings. */
  amountToken: string
  otherToken: string
  wholeUnits: string
  tradeType: TradeType
}

/** Pairs and amounts from dust to trades that split over several routes, both trade types. */
export const REFERENCE_CASES: ReferenceCase[] = [
  { name: 'WPLS -> DAI, small', amountToken: 'wpls', otherToken: 'dai', wholeUnits: '1000000', tradeType: TradeType.EXACT_INPUT },
  { name: 'WPLS -> DAI, medium', amountToken: 'wpls', otherToken: 'dai', wholeUnits: '100000000', tradeType: TradeType.EXACT_INPUT },
  { name: 'WPLS -> DAI, large', amountToken: 'wpls', otherToken: 'dai', wholeUnits: '2000000000', tradeType: TradeType.EXACT_INPUT },
  { name: 'WPLS -> DAI, very large', amountToken: 'wpls', otherToken: 'dai', wholeUnits: '8000000000', tradeType: TradeType.EXACT_INPUT },
  { name: 'WPLS <- DAI, exact output', amountToken: 'dai', otherToken: 'wpls', wholeUnits: '10000', tradeType: TradeType.EXACT_OUTPUT },
  { name: 'WPLS <- DAI, large exact output', amountToken: 'dai', otherToken: 'wpls', wholeUnits: '150000', tradeType: TradeType.EXACT_OUTPUT },
  { name: 'USDC -> WPLS, large', amountToken: 'usdc', otherToken: 'wpls', wholeUnits: '400000', tradeType: TradeType.EXACT_INPUT },
  { name: 'DEX -> WETH', amountToken: 'dtoken', otherToken: 'weth', wholeUnits: '50000', tradeType: TradeType.EXACT_INPUT },
  { name: 'HEX -> USDT, two hops', amountToken: 'hex', otherToken: 'usdt', wholeUnits: '10000', tradeType: TradeType.EXACT_INPUT },
  { name: 'WETH <- USDC, exact output', amountToken: 'usdc', otherToken: 'weth', wholeUnits: '20000', tradeType: TradeType.EXACT_OUTPUT },
]

export const pairKey = (c: ReferenceCase) => [c.amountToken, c.otherToken].sort().join('-')

export function referenceAmount(c: ReferenceCase, token: (key: string) => Token): CurrencyAmount<Currency> {
  const t = token(c.amountToken)
  return CurrencyAmount.fromRawAmount(t, BigInt(c.wholeUnits) * 10n ** BigInt(t.decimals))
}

const Q96 = 1n << 96n
const FEE_UNITS = 1_000_000n

/** A concentrated pool as a constant-product pool over its in-range virtual reserves, charging its fee tier. */
function virtualStep(pool: PoolRecord, from: Token, amount: bigint, exactIn: boolean): { amount: bigint; ticks: number } {
  if (!isV3Pool(pool)) throw new Error('not a concentrated pool')
  const reserve0 = (pool.liquidity * Q96) / pool.sqrtRatioX96
  const reserve1 = (pool.liquidity * pool.sqrtRatioX96) / Q96
  const zeroIn = exactIn ? pool.token0.equals(from) : !pool.token0.equals(from)
  const [reserveIn, reserveOut] = zeroIn ? [reserve0, reserve1] : [reserve1, reserve0]
  if (reserveIn === 0n || reserveOut === 0n) throw new Error('empty pool')
  const feeKept = FEE_UNITS - BigInt(pool.fee)
  if (exactIn) {
    const out = (amount * feeKept * reserveOut) / (reserveIn * FEE_UNITS + amount * feeKept)
    // deeper trades cross more ticks, so gas differs between fractions
    return { amount: out, ticks: Math.min(5, 1 + Number((amount * 8n) / reserveIn)) }
  }
  if (amount >= reserveOut) throw new Error('not enough liquidity')
  const needed = (reserveIn * amount * FEE_UNITS) / ((reserveOut - amount) * feeKept) + 1n
  return { amount: needed, ticks: Math.min(5, 1 + Number((needed * 8n) / reserveIn)) }
}

function classicStep(pool: PoolRecord, from: Token, amount: bigint, exactIn: boolean): bigint {
  if (!isV2Pool(pool)) throw new Error('cannot price this pool kind')
  const pair = new Pair(pool.reserve0.wrapped, pool.reserve1.wrapped)
  return exactIn
    ? pair.getOutputAmount(CurrencyAmount.fromRawAmount(from, amount))[0].quotient
    : pair.getInputAmount(CurrencyAmount.fromRawAmount(from, amount))[0].quotient
}

/** What stands in for the chain's quoters: the route walked hop by hop, concentrated hops by formula. */
function formulaQuote(route: RouteWithoutQuote, exactIn: boolean): { raw: bigint; ticks: number[] } | undefined {
  const hops = route.pools.map((pool, i) => ({ pool, from: route.path[i] as Token, to: route.path[i + 1] as Token }))
  let carried = route.amount.quotient
  const ticks: number[] = []
  try {
    for (const { pool, from, to } of exactIn ? hops : hops.reverse()) {
      if (isV3Pool(pool)) {
        const step = virtualStep(pool, exactIn ? from : to, carried, exactIn)
        carried = step.amount
        ticks.push(step.ticks)
      } else {
        carried = classicStep(pool, exactIn ? from : to, carried, exactIn)
      }
    }
  } catch {
    return undefined
  }
  return carried > 0n ? { raw: carried, ticks: exactIn ? ticks : ticks.reverse() } : undefined
}

/** Local routes through the real local quoter, the rest through the formula; both charged gas the real way. */
export function formulaQuoteProvider(): QuoteProvider {
  const quote =
    (tradeType: TradeType) =>
    async (routes: RouteWithoutQuote[], { gasModel }: QuoteOptions): Promise<RouteWithQuote[]> => {
      const local = await quoteLocally(
        routes.filter((r) => !needsOnChainQuote(r)),
        tradeType,
        gasModel,
      )
      const chain = routes.filter(needsOnChainQuote).flatMap((route) => {
        const answer = formulaQuote(route, tradeType === TradeType.EXACT_INPUT)
        return answer ? [withGasAdjustedQuote(route, answer.raw, tradeType, gasModel, answer.ticks)] : []
      })
      return [...local, ...chain]
    }
  return { getRouteWithQuotesExactIn: quote(TradeType.EXACT_INPUT), getRouteWithQuotesExactOut: quote(TradeType.EXACT_OUTPUT) }
}

/** Everything about a trade that a user or the router sees, as plain strings. */
export function summarizeTrade(trade: SmartTrade) {
  return {
    input: trade.inputAmount.quotient.toString(),
    output: trade.outputAmount.quotient.toString(),
    gasEstimate: trade.gasEstimate.toString(),
    gasEstimateInUSD: trade.gasEstimateInUSD.quotient.toString(),
    routes: trade.routes.map((route) => ({
      percent: route.percent,
      type: route.type,
      pools: route.pools.map(getPoolAddress),
      path: route.path.map((c) => c.symbol),
      input: route.inputAmount.quotient.toString(),
      output: route.outputAmount.quotient.toString(),
    })),
  }
}
