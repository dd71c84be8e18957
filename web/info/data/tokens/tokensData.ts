import { fetchReferenceBlocks } from '../blocks/pastBlocks'
import { combineStates, readAtBlocks } from '../blocks/pastStates'
import { TOP_LIST_SIZE } from '../constants'
import { address, list, record } from '../graphql/answer'
import { gqlAddressList, gqlBlockArgument } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { isHiddenToken, logFailure, type InfoSource } from '../source'
import { fetchNativePrices } from './nativePrices'
import { computeTokenData, parseTokenList, type TokenData, type TokenFields } from './tokenData'

export const tokensQuery = (addresses: readonly string[], block: number | undefined): string => `query tokens {
  tokens(where: { id_in: ${gqlAddressList(addresses)} }${gqlBlockArgument(block)}, orderBy: totalValueLockedUSD, orderDirection: desc) {
    id
    symbol
    name
    decimals
    derivedETH
    volumeUSD
    volume
    txCount
    totalValueLocked
    feesUSD
    totalValueLockedUSD
  }
}`

export const TOP_TOKENS_QUERY = `query topTokens {
  tokens(first: ${TOP_LIST_SIZE}, orderBy: totalValueLockedUSD, orderDirection: desc) {
    id
  }
}`

/** Token data of the given addresses, keyed by address; tokens the indexer does not know now are left out. */
export async function fetchTokensData(source: InfoSource, addresses: readonly string[]): Promise<Record<string, TokenData> | undefined> {
  if (addresses.length === 0) return {}
  try {
    const blocks = fetchReferenceBlocks(source)
    const read = async (block: number | undefined) => parseTokenList(source, (await subgraphQuery(source, tokensQuery(addresses, block))).tokens)
    const states = readAtBlocks(read, blocks, new Map<string, TokenFields>())
    states.catch(() => undefined)
    const [prices, tokenStates] = await Promise.all([fetchNativePrices(source, await blocks), states])
    return combineStates(tokenStates, (current, oneDay, twoDay, oneWeek) => computeTokenData(current, prices, oneDay, twoDay, oneWeek))
  } catch (error) {
    logFailure(source, 'Failed to fetch token data', error)
    return undefined
  }
}

/** One token's data; `exists` is false when the indexer does not know it. */
export async function fetchTokenData(source: InfoSource, token: string): Promise<TokenData | undefined> {
  const tokens = await fetchTokensData(source, [token])
  if (!tokens) return undefined
  return tokens[token.toLowerCase()] ?? absentToken(token)
}

export const absentToken = (token: string): TokenData => ({
  exists: false,
  address: token.toLowerCase(),
  name: '',
  symbol: '',
  decimals: 0,
  volumeUSD: 0,
  volumeUSDChange: 0,
  volumeUSDWeek: 0,
  txCount: 0,
  tvlUSD: 0,
  feesUSD: 0,
  tvlUSDChange: 0,
  tvlToken: 0,
  priceUSD: 0,
  priceUSDChange: 0,
  priceUSDChangeWeek: 0,
})

/** Token data of the most valuable tokens that the deployment does not hide, most valuable first. */
export async function fetchTopTokensData(source: InfoSource): Promise<TokenData[] | undefined> {
  try {
    const hidden = isHiddenToken(source)
    const data = await subgraphQuery(source, TOP_TOKENS_QUERY)
    const addresses = list(data.tokens, 'tokens')
      .map((raw) => address(record(raw, 'token').id, 'token id'))
      .filter((a) => !hidden(a))
    const tokens = await fetchTokensData(source, addresses)
    return tokens && addresses.flatMap((a) => tokens[a] ?? [])
  } catch (error) {
    logFailure(source, 'Failed to fetch top tokens', error)
    return undefined
  }
}
