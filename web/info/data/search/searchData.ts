import { SEARCH_LIMIT } from '../constants'
import { address, list, record } from '../graphql/answer'
import { gqlAddressList, gqlString } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { fetchPoolsData } from '../pools/poolsData'
import type { PoolData } from '../pools/poolData'
import { isHiddenPool, isHiddenToken, logFailure, type InfoSource } from '../source'
import type { TokenData } from '../tokens/tokenData'
import { fetchTokensData } from '../tokens/tokensData'

export interface SearchResult {
  tokens: TokenData[]
  pools: PoolData[]
  error: boolean
}

const TOKEN_FIELDS = `{
    id
    symbol
    name
    totalValueLockedUSD
  }`

const POOL_FIELDS = `{
    id
    feeTier
    token0 {
      id
      symbol
      name
    }
    token1 {
      id
      symbol
      name
    }
  }`

const BY_VALUE = 'orderBy: totalValueLockedUSD, orderDirection: desc'

/** Symbols and names are matched in capitals; the address as typed, in lower case as the indexer keeps ids. */
export const searchTokensQuery = (text: string): string => `query tokens {
  asSymbol: tokens(where: { symbol_contains: ${gqlString(text.toUpperCase())} }, ${BY_VALUE}) ${TOKEN_FIELDS}
  asName: tokens(where: { name_contains: ${gqlString(text.toUpperCase())} }, ${BY_VALUE}) ${TOKEN_FIELDS}
  asAddress: tokens(where: { id: ${gqlString(text.toLowerCase())} }, ${BY_VALUE}) ${TOKEN_FIELDS}
}`

export const searchPoolsQuery = (tokens: readonly string[], text: string): string => `query pools {
  as0: pools(where: { token0_in: ${gqlAddressList(tokens)} }) ${POOL_FIELDS}
  as1: pools(where: { token1_in: ${gqlAddressList(tokens)} }) ${POOL_FIELDS}
  asAddress: pools(where: { id: ${gqlString(text.toLowerCase())} }) ${POOL_FIELDS}
}`

const ids = (data: Record<string, unknown>, key: string): string[] => list(data[key], key).map((raw) => address(record(raw, key).id, `${key} id`))

/** Distinct addresses in the order met, at most the search limit, without the hidden ones. */
export function candidates(groups: readonly string[][], hidden: (address: string) => boolean): string[] {
  return [...new Set(groups.flat())].filter((a) => !hidden(a)).slice(0, SEARCH_LIMIT)
}

const contains = (haystack: string, needle: string) => haystack.toLowerCase().includes(needle.toLowerCase())

/** By address when the text starts with "0x", else by symbol or name; always ignoring case. */
type Named = { name: string; symbol: string }

export function filterSearchResults<T extends Named & { address: string }, P extends { address: string; token0: Named; token1: Named }>(
  text: string,
  tokens: readonly T[],
  pools: readonly P[],
): { tokens: T[]; pools: P[] } {
  if (text.startsWith('0x')) {
    return { tokens: tokens.filter((t) => contains(t.address, text)), pools: pools.filter((p) => contains(p.address, text)) }
  }
  const tokenMatches = (t: Named) => contains(t.symbol, text) || contains(t.name, text)
  return { tokens: tokens.filter(tokenMatches), pools: pools.filter((p) => tokenMatches(p.token0) || tokenMatches(p.token1)) }
}

const EMPTY: SearchResult = { tokens: [], pools: [], error: false }

/** Tokens and pools matching the text; a failure gives empty lists with the error flag. */
export async function fetchSearchData(source: InfoSource, text: string): Promise<SearchResult> {
  if (text === '') return EMPTY
  try {
    const tokenAnswer = await subgraphQuery(source, searchTokensQuery(text))
    const symbolMatches = ids(tokenAnswer, 'asSymbol')
    const poolAnswer = await subgraphQuery(source, searchPoolsQuery(symbolMatches.slice(0, SEARCH_LIMIT), text))
    const tokenAddresses = candidates([ids(tokenAnswer, 'asAddress'), ids(tokenAnswer, 'asName'), symbolMatches], isHiddenToken(source))
    const poolAddresses = candidates([ids(poolAnswer, 'as0'), ids(poolAnswer, 'as1'), ids(poolAnswer, 'asAddress')], isHiddenPool(source))
    const [tokens, pools] = await Promise.all([fetchTokensData(source, tokenAddresses), fetchPoolsData(source, poolAddresses)])
    if (!tokens || !pools) return { ...EMPTY, error: true }
    return {
      ...filterSearchResults(
        text,
        tokenAddresses.flatMap((a) => tokens[a] ?? []),
        poolAddresses.flatMap((a) => pools[a] ?? []),
      ),
      error: false,
    }
  } catch (error) {
    logFailure(source, 'Failed to fetch search data', error)
    return { ...EMPTY, error: true }
  }
}
