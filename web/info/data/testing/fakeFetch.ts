import type { FetchFunction, InfoSource } from '../source'

export interface FakeRequest {
  url: string
  /** The GraphQL document for a POST, undefined for a GET. */
  query?: string
}

/** What a fake endpoint answers: a JSON body, or an HTTP status without one. */
export type FakeAnswer = unknown | { status: number }

export const httpStatus = (status: number) => ({ status, __fakeStatus: true })

/** A fetch that records every request and answers from the handler. */
export function fakeFetch(handler: (request: FakeRequest) => FakeAnswer | Promise<FakeAnswer>): FetchFunction & { requests: FakeRequest[] } {
  const requests: FakeRequest[] = []
  const fn = async (url: string, init?: { body?: string }) => {
    const request: FakeRequest = { url, query: init?.body ? (JSON.parse(init.body) as { query: string }).query : undefined }
    requests.push(request)
    const answer = await handler(request)
    if (answer && typeof answer === 'object' && (answer as { __fakeStatus?: boolean }).__fakeStatus) {
      const status = (answer as { status: number }).status
      return { ok: false, status, headers: new Headers({ 'content-type': 'text/plain' }), json: async () => ({}), text: async () => 'failed' }
    }
    return {
      ok: true,
      status: 200,
      headers: new Headers({ 'content-type': 'application/json' }),
      json: async () => answer,
      text: async () => JSON.stringify(answer),
    }
  }
  return Object.assign(fn, { requests })
}

export const NOW_MS = Date.UTC(2026, 11, 16, 0, 0, 30)
export const SUBGRAPH = 'http://127.0.0.1:1/subgraphs/name/velkor/v3-dex'
export const BLOCKS = 'http://127.0.0.1:1/subgraphs/name/pulsechain/blocks'
export const DEXSCREENER = 'http://127.0.0.1:1'
export const WPLS = '0xa1077a294dde1b09bb078844df40758a5d0f9a27'
export const USDC = '0x15d38573d2feeb82e7ad5187ab8c1d52810b1f07'

/** A source over the fake fetch with a fixed clock and a log that collects its messages. */
export function testSource(fetchFn: FetchFunction, overrides: Partial<InfoSource> = {}): InfoSource & { logged: string[] } {
  const logged: string[] = []
  return {
    fetch: fetchFn,
    subgraphUrl: SUBGRAPH,
    blocksSubgraphUrl: BLOCKS,
    dexScreenerApi: DEXSCREENER,
    wrappedNativeAddress: WPLS,
    usdcAddress: USDC,
    now: () => NOW_MS,
    log: (message, error) => logged.push(error instanceof Error ? `${message} ${error.message}` : message),
    logged,
    ...overrides,
  }
}

/** Answers every block look-up alias with the block mapped from its timestamp (none when the map gives undefined). */
export function blocksAnswer(query: string, blockOf: (timestamp: number) => number | undefined): Record<string, unknown> {
  const data: Record<string, unknown> = {}
  for (const match of query.matchAll(/t(\d+): blocks/g)) {
    const number = blockOf(Number(match[1]))
    data[`t${match[1]}`] = number === undefined ? [] : [{ number: String(number) }]
  }
  return { data }
}

/** The block number a query asks for, undefined for the current state. */
export const blockOfQuery = (query: string | undefined): number | undefined => {
  const match = /block: \{ number: (\d+) \}/.exec(query ?? '')
  return match ? Number(match[1]) : undefined
}

const DAY = 86_400
/** Blocks of the reference timestamps before NOW_MS: one day ago 21,100,000, two days 21,050,000, one week 21,010,000, two weeks below the minimum. */
export function referenceBlock(timestamp: number): number | undefined {
  const ago = Math.round((NOW_MS / 1000 - timestamp) / DAY)
  return ({ 1: 21_100_000, 2: 21_050_000, 7: 21_010_000, 14: 20_000_000 } as Record<number, number>)[ago]
}
export const ONE_DAY_BLOCK = 21_100_000
export const TWO_DAY_BLOCK = 21_050_000
export const ONE_WEEK_BLOCK = 21_010_000
