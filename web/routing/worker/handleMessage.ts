import { TradeType, type Currency, type CurrencyAmount, type PoolType, type SmartTrade } from '../../exchange'
import { DISTRIBUTION_PERCENT, MAX_HOPS, MAX_SPLITS } from '../config/constants'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import type { GetBestTrade, QuoteProvider } from '../types'
import type { ChunkResult, WorkerReply, WorkerResponseMessage } from './protocol'
import { zMulticallChunkParams, zRouterGetParams } from './schema'
import { parseCurrency, parseCurrencyAmount, parsePool, serializeTrade, type SerializedTrade } from './serialization'

export interface WorkerDeps {
  getBestTrade: GetBestTrade
  quoteProvider: (chainId: number) => QuoteProvider
  /** The chain's gas price, read when a request does not carry one. */
  readGasPrice: (chainId: number) => Promise<bigint>
  /** The chain's latest block, read when a request does not name one. */
  readBlockNumber: (chainId: number) => Promise<bigint>
  fetchChunk: (chainId: number, chunk: { address: `0x${string}`; callData: `0x${string}` }[], minBlockNumber: bigint) => Promise<ChunkResult>
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

/** Runs a validated "getBestTrade": parses what the page sent, searches over exactly those pools, serialises the trade. */
export async function runGetBestTrade(rawParams: unknown, deps: WorkerDeps): Promise<WorkerReply<SerializedTrade | null>> {
  const parsed = zRouterGetParams.safeParse(rawParams)
  if (!parsed.success) return { success: false, error: parsed.error.message }
  const params = parsed.data
  try {
    const { chainId } = params
    const amount = parseCurrencyAmount(chainId, params.amount) as CurrencyAmount<Currency>
    const currency = parseCurrency(chainId, params.currency)
    const pools = params.candidatePools.map((pool) => parsePool(chainId, pool))
    const gasPriceWei = params.gasPriceWei !== undefined ? BigInt(params.gasPriceWei) : () => deps.readGasPrice(chainId)
    const trade: SmartTrade | null = await deps.getBestTrade(amount, currency, params.tradeType as TradeType, {
      poolProvider: createStaticPoolProvider(pools),
      quoteProvider: deps.quoteProvider(chainId),
      maxHops: MAX_HOPS,
      maxSplits: MAX_SPLITS,
      distributionPercent: DISTRIBUTION_PERCENT,
      quoterOptimization: false,
      gasPriceWei,
      // one block for the whole search: chunks quoted at "latest" could straddle a new block and conflict
      blockNumber: params.blockNumber !== undefined ? BigInt(params.blockNumber) : () => deps.readBlockNumber(chainId),
      allowedPoolTypes: params.poolTypes as PoolType[] | undefined,
    })
    return { success: true, result: trade ? serializeTrade(trade) : null }
  } catch (error) {
    return { success: false, error: messageOf(error) }
  }
}

export async function runMulticallChunk(rawParams: unknown, deps: WorkerDeps): Promise<WorkerReply<ChunkResult>> {
  const parsed = zMulticallChunkParams.safeParse(rawParams)
  if (!parsed.success) return { success: false, error: parsed.error.message }
  const { chainId, chunk, minBlockNumber } = parsed.data
  try {
    const result = await deps.fetchChunk(chainId, chunk as { address: `0x${string}`; callData: `0x${string}` }[], BigInt(minBlockNumber))
    return { success: true, result }
  } catch (error) {
    return { success: false, error }
  }
}

/**
 * Answers one [id, command] message with exactly one [id, reply]. A message
 * without a numeric id cannot be answered and gets null; an unknown command
 * is answered with a failure.
 */
export async function handleWorkerMessage(data: unknown, deps: WorkerDeps): Promise<WorkerResponseMessage | null> {
  if (!Array.isArray(data) || data.length !== 2 || !Number.isSafeInteger(data[0])) return null
  const [id, command] = data as [number, { cmd?: unknown; params?: unknown } | null]
  const cmd = command && typeof command === 'object' ? command.cmd : undefined
  if (cmd === 'getBestTrade') return [id, await runGetBestTrade(command!.params, deps)]
  if (cmd === 'multicallChunk') return [id, await runMulticallChunk(command!.params, deps)]
  return [id, { success: false, error: `Unknown command: ${String(cmd)}` }]
}
