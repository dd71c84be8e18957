import { Contract, JsonRpcProvider, formatUnits } from 'ethers'
import type { BurnRow } from './burnModel'

const FACTORY_ABI = ['function allPairsLength() view returns (uint256)', 'function allPairs(uint256) view returns (address)']
const PAIR_ABI = [
  'function token0() view returns (address)',
  'function token1() view returns (address)',
  'function balanceOf(address owner) view returns (uint256)',
]
const TOKEN_ABI = ['function symbol() view returns (string)']
export const BURNER_ABI = ['function convertLps(address[] tokens0, address[] tokens1)']

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms))

/** A provider for the URL once it has answered a block number. */
export async function setUpProvider(url: string): Promise<JsonRpcProvider> {
  const provider = new JsonRpcProvider(url, undefined, { staticNetwork: true })
  try {
    await provider.getBlockNumber()
  } catch (error) {
    provider.destroy()
    throw error
  }
  return provider
}

/** Four tries in all, waiting 500, 1,000 and 2,000 ms between them; nothing when every try fails. */
export async function tryFetchingWithBackoff(
  url: string,
  attempt = 0,
  deps: { connect?: typeof setUpProvider; wait?: (ms: number) => Promise<unknown> } = {},
): Promise<JsonRpcProvider | undefined> {
  const { connect = setUpProvider, wait = sleep } = deps
  try {
    return await connect(url)
  } catch {
    if (attempt >= 3) return undefined
    await wait(2 ** attempt * 500)
    return tryFetchingWithBackoff(url, attempt + 1, deps)
  }
}

/** The first search result's dollar price and 24-hour change; an empty record on any failure. */
export async function fetchPairPrice(
  apiBase: string | null | undefined,
  query: string,
  fetcher: typeof fetch = fetch,
): Promise<Pick<BurnRow, 'priceUSD' | 'change24h'>> {
  if (!apiBase) return {}
  try {
    const response = await fetcher(`${apiBase}/latest/dex/search?q=${encodeURIComponent(query)}`)
    if (!response.ok) return {}
    const body = (await response.json()) as { pairs?: { priceUsd?: unknown; priceChange?: { h24?: unknown } }[] }
    const first = Array.isArray(body?.pairs) ? body.pairs[0] : undefined
    if (!first) return {}
    const price = Number(first.priceUsd)
    const change = Number(first.priceChange?.h24)
    return { priceUSD: Number.isFinite(price) ? price : undefined, change24h: Number.isFinite(change) ? change : undefined }
  } catch {
    return {}
  }
}

export async function getTokenSymbol(address: string, provider: JsonRpcProvider): Promise<string> {
  return (await new Contract(address, TOKEN_ABI, provider).symbol()) as string
}

/** The pair's tokens, symbols and the burn contract's LP balance; nothing when any read fails. */
export async function getLpPairData(pairAddress: string, burnContract: string, provider: JsonRpcProvider): Promise<BurnRow | null> {
  try {
    const pair = new Contract(pairAddress, PAIR_ABI, provider)
    const [token0, token1, balance] = (await Promise.all([pair.token0(), pair.token1(), pair.balanceOf(burnContract)])) as [string, string, bigint]
    const [token0Symbol, token1Symbol] = await Promise.all([getTokenSymbol(token0, provider), getTokenSymbol(token1, provider)])
    return { token0, token1, token0Symbol, token1Symbol, balance: formatUnits(balance, 18) }
  } catch {
    return null
  }
}

/** The pairs at the indexes with the burn contract's balances and prices (before any filtering). */
export async function loadPairRows(
  provider: JsonRpcProvider,
  factory: string,
  burnContract: string,
  indexesOf: (pairCount: number) => number[],
  apiBase: string | null | undefined,
): Promise<(BurnRow | null)[]> {
  const factoryContract = new Contract(factory, FACTORY_ABI, provider)
  const count = Number((await factoryContract.allPairsLength()) as bigint)
  const pairs = (await Promise.all(indexesOf(count).map((i) => factoryContract.allPairs(i)))) as string[]
  const rows = await Promise.all(pairs.map((pair) => getLpPairData(pair, burnContract, provider)))
  return Promise.all(rows.map(async (row) => (row ? { ...row, ...(await fetchPairPrice(apiBase, `${row.token0}/${row.token1}`)) } : null)))
}
