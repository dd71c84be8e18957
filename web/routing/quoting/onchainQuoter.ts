import retry from 'async-retry'
import createDebug from 'debug'
import { encodeFunctionData, parseAbi } from 'viem'
import { RouteType, TradeType, isV3Pool } from '../../exchange'
import { QUOTER_SETTINGS, type QuoterSettings } from '../config/constants'
import type { GasModel, RouteWithQuote, RouteWithoutQuote } from '../types'
import { BlockConflictError, ProviderGasError, SuccessRateError, classifyProviderError } from './errors'
import { encodeMixedRouteToPath, mixedRouteFlags } from './mixedRoutePath'
import { callTemplate, decodeQuoteAnswer, fillTemplate, type CallTemplate } from './quoteCallCodec'
import { withGasAdjustedQuote } from './quoteRoute'

const log = createDebug('routing:onchainQuoter')

export const V3_QUOTER_ABI = parseAbi([
  'function quoteExactInput(bytes path, uint256 amountIn) returns (uint256 amountOut, uint160[] sqrtPriceX96AfterList, uint32[] initializedTicksCrossedList, uint256 gasEstimate)',
  'function quoteExactOutput(bytes path, uint256 amountOut) returns (uint256 amountIn, uint160[] sqrtPriceX96AfterList, uint32[] initializedTicksCrossedList, uint256 gasEstimate)',
])
export const MIXED_ROUTE_QUOTER_ABI = parseAbi([
  'function quoteExactInput(bytes path, uint256[] flags, uint256 amountIn) returns (uint256 amountOut, uint160[] v3SqrtPriceX96AfterList, uint32[] v3InitializedTicksCrossedList, uint256 v3SwapGasEstimate)',
])

export interface GasLimitedCall {
  target: `0x${string}`
  gasLimit: bigint
  callData: `0x${string}`
}

export interface GasLimitedResult {
  success: boolean
  gasUsed: bigint
  returnData: `0x${string}`
}

/** Runs one chunk through the gas-limited multicall contract as a read at the block. */
export type GasLimitedMulticall = (calls: GasLimitedCall[], blockNumber?: bigint) => Promise<{ blockNumber: bigint; results: GasLimitedResult[] }>

export interface OnChainQuoterConfig {
  v3Quoter: `0x${string}`
  mixedRouteQuoter: `0x${string}`
  multicall: GasLimitedMulticall
  settings?: QuoterSettings
  /** Waits between whole-request retries; tests shorten them. */
  retryTimeouts?: { min: number; max: number }
}

/** Splits n items into the fewest chunks of at most `max`, sized evenly. */
export function chunkEvenly<T>(items: T[], max: number): T[][] {
  if (items.length === 0) return []
  const size = Math.ceil(items.length / Math.ceil(items.length / max))
  const chunks: T[][] = []
  for (let i = 0; i < items.length; i += size) chunks.push(items.slice(i, i + size))
  return chunks
}

function encodeQuoteCall(
  route: RouteWithoutQuote,
  tradeType: TradeType,
  config: OnChainQuoterConfig,
  gasLimit: bigint,
  amount = route.amount.quotient,
): GasLimitedCall {
  const exactOut = tradeType === TradeType.EXACT_OUTPUT
  const path = encodeMixedRouteToPath(route, exactOut)
  if (route.type === RouteType.MIXED) {
    const callData = encodeFunctionData({
      abi: MIXED_ROUTE_QUOTER_ABI,
      functionName: 'quoteExactInput',
      args: [path, mixedRouteFlags(route.pools), amount],
    })
    return { target: config.mixedRouteQuoter, gasLimit, callData }
  }
  const callData = encodeFunctionData({ abi: V3_QUOTER_ABI, functionName: exactOut ? 'quoteExactOutput' : 'quoteExactInput', args: [path, amount] })
  return { target: config.v3Quoter, gasLimit, callData }
}

/**
 * Encodes the quote calls of many candidates, each route's path once: the
 * fractions of a route share its pools and path arrays and differ only in
 * the amount word.
 */
function createQuoteCallEncoder(tradeType: TradeType, config: OnChainQuoterConfig, gasLimit: bigint) {
  const templates = new Map<RouteWithoutQuote['pools'], { path: RouteWithoutQuote['path']; target: `0x${string}`; template: CallTemplate }>()
  return (route: RouteWithoutQuote): GasLimitedCall => {
    let entry = templates.get(route.pools)
    if (!entry || entry.path !== route.path) {
      const { target, callData } = encodeQuoteCall(route, tradeType, config, gasLimit, 0n)
      entry = { path: route.path, target, template: callTemplate(callData, route.type === RouteType.MIXED ? 2 : 1) }
      templates.set(route.pools, entry)
    }
    const callData = fillTemplate(entry.template, route.amount.quotient)
    return callData ? { target: entry.target, gasLimit, callData } : encodeQuoteCall(route, tradeType, config, gasLimit)
  }
}

function decodeQuote(route: RouteWithoutQuote, tradeType: TradeType, data: `0x${string}`): { raw: bigint; ticks: number[] } {
  return route.type === RouteType.MIXED
    ? decodeQuoteAnswer(MIXED_ROUTE_QUOTER_ABI, 'quoteExactInput', data)
    : decodeQuoteAnswer(V3_QUOTER_ABI, tradeType === TradeType.EXACT_OUTPUT ? 'quoteExactOutput' : 'quoteExactInput', data)
}

/** Routes the chain must quote: any concentrated route, and mixed routes through at least one concentrated pool. */
export function needsOnChainQuote(route: RouteWithoutQuote): boolean {
  return route.type === RouteType.V3 || (route.type === RouteType.MIXED && route.pools.some(isV3Pool))
}

/**
 * Quotes routes through the chain's quoters in one batched round of
 * gas-limited multicalls. A low success rate or an out-of-gas failure is
 * retried at once with smaller chunks; the request as a whole is retried
 * twice more. Candidates the chain cannot quote are dropped.
 */
export function createOnChainQuoter(config: OnChainQuoterConfig) {
  const settings = config.settings ?? QUOTER_SETTINGS
  const timeouts = config.retryTimeouts ?? { min: 25, max: 250 }

  async function quoteOnce(routes: RouteWithoutQuote[], tradeType: TradeType, blockNumber: bigint | undefined, chunkSize: number, gasLimit: number) {
    const calls = routes.map(createQuoteCallEncoder(tradeType, config, BigInt(gasLimit)))
    const indexChunks = chunkEvenly(
      calls.map((_, i) => i),
      chunkSize,
    )
    const answers = await Promise.all(
      indexChunks.map(async (indexes) => {
        try {
          const reply = await config.multicall(
            indexes.map((i) => calls[i]),
            blockNumber,
          )
          return { indexes, ...reply }
        } catch (error) {
          throw classifyProviderError(error, indexes.length)
        }
      }),
    )
    const ok = (r: GasLimitedResult) => r.success && r.returnData !== '0x' && r.returnData.length > 2
    const successes = answers.reduce((n, a) => n + a.results.filter(ok).length, 0)
    const rate = calls.length === 0 ? 1 : successes / calls.length
    if (rate < settings.successRateFailureThreshold) throw new SuccessRateError(settings.successRateFailureThreshold, rate)
    const blocks = new Set(answers.filter((a) => a.results.some(ok)).map((a) => a.blockNumber.toString()))
    if (blocks.size > settings.allowedBlockConflicts) throw new BlockConflictError([...blocks].join(', '))

    const quotes: ({ raw: bigint; ticks: number[] } | null)[] = new Array(routes.length).fill(null)
    for (const answer of answers) {
      answer.results.forEach((result, j) => {
        if (!ok(result)) return
        const index = answer.indexes[j]
        try {
          quotes[index] = decodeQuote(routes[index], tradeType, result.returnData)
        } catch {
          // an undecodable answer counts as no quote
        }
      })
    }
    return quotes
  }

  async function quoteWithRetries(routes: RouteWithoutQuote[], tradeType: TradeType, blockNumber: bigint | undefined) {
    const recorded = new Set<string>()
    // an error of a kind already met ends the retries; anything else is retried
    const failOrRetry = (error: unknown, bail: (e: Error) => void): never[] => {
      const kind = error instanceof Error ? error.name : 'Error'
      if (!recorded.has(kind)) throw error
      bail(error as Error)
      return []
    }
    return retry(
      async (bail) => {
        try {
          return await quoteOnce(routes, tradeType, blockNumber, settings.multicallChunk, settings.gasLimitPerCall)
        } catch (error) {
          const fallback =
            error instanceof SuccessRateError ? settings.retryOnSuccessRate : error instanceof ProviderGasError ? settings.retryOnOutOfGas : undefined
          if (!fallback || recorded.has((error as Error).name)) return failOrRetry(error, bail)
          recorded.add((error as Error).name)
          log('%s, quoting again with %d calls per chunk', (error as Error).name, fallback.multicallChunk)
          try {
            return await quoteOnce(routes, tradeType, blockNumber, fallback.multicallChunk, fallback.gasLimitPerCall)
          } catch (second) {
            return failOrRetry(second, bail)
          }
        }
      },
      { retries: 2, minTimeout: timeouts.min, maxTimeout: timeouts.max },
    )
  }

  async function quote(routes: RouteWithoutQuote[], tradeType: TradeType, { blockNumber, gasModel }: { blockNumber?: bigint | number; gasModel: GasModel }) {
    if (routes.length === 0) return []
    const block = blockNumber === undefined ? undefined : BigInt(blockNumber)
    const quotes = await quoteWithRetries(routes, tradeType, block)
    const quoted: RouteWithQuote[] = []
    quotes.forEach((q, i) => {
      if (q && q.raw > 0n) quoted.push(withGasAdjustedQuote(routes[i], q.raw, tradeType, gasModel, q.ticks))
    })
    return quoted
  }

  return { quote }
}
