import { DEFAULT_MINIMUM_BLOCK, REQUEST_TIMEOUT_MS } from './constants'

export type FetchFunction = (
  input: string,
  init?: { method?: string; headers?: Record<string, string>; body?: string; signal?: AbortSignal },
) => Promise<{
  ok: boolean
  status: number
  headers: { get(name: string): string | null }
  json(): Promise<unknown>
  text(): Promise<string>
}>

export interface TokenDisplayOverride {
  name?: string
  symbol?: string
}

/** Everything the data layer needs from the deployment and the runtime, handed in by the caller. */
export interface InfoSource {
  fetch: FetchFunction
  /** Full endpoint URL of the concentrated-liquidity subgraph. */
  subgraphUrl: string
  /** Full endpoint URL of the blocks subgraph. */
  blocksSubgraphUrl: string
  /** Origin of the pair-statistics API (the fixed paths are appended). */
  dexScreenerApi: string
  wrappedNativeAddress: string
  usdcAddress: string
  minimumBlock?: number
  hiddenPools?: readonly string[]
  hiddenTokens?: readonly string[]
  /** Keyed by lower-case token address. */
  tokenOverrides?: Readonly<Record<string, TokenDisplayOverride>>
  requestTimeoutMs?: number
  /** Milliseconds since the epoch; injected so that tests fix the clock. */
  now?: () => number
  log?: (message: string, error?: unknown) => void
}

export const minimumBlockOf = (source: InfoSource): number => source.minimumBlock ?? DEFAULT_MINIMUM_BLOCK
export const timeoutOf = (source: InfoSource): number => source.requestTimeoutMs ?? REQUEST_TIMEOUT_MS
export const nowSeconds = (source: InfoSource): number => Math.floor((source.now?.() ?? Date.now()) / 1000)

export function logFailure(source: InfoSource, message: string, error?: unknown): void {
  if (source.log) source.log(message, error)
  else console.error(message, error)
}

const lowerSet = (list: readonly string[] | undefined) => new Set((list ?? []).map((a) => a.toLowerCase()))

export const isHiddenPool = (source: InfoSource) => {
  const hidden = lowerSet(source.hiddenPools)
  return (address: string) => hidden.has(address.toLowerCase())
}

export const isHiddenToken = (source: InfoSource) => {
  const hidden = lowerSet(source.hiddenTokens)
  return (address: string) => hidden.has(address.toLowerCase())
}

/** The display name and symbol of a token after the deployment's fixed overrides. */
export function displayToken(source: InfoSource, address: string, name: string, symbol: string): { name: string; symbol: string } {
  const override = source.tokenOverrides?.[address.toLowerCase()]
  return { name: override?.name ?? name, symbol: override?.symbol ?? symbol }
}
