import { gqlAddress } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'
import { EVENT_AMOUNTS, EVENT_TOKENS } from './eventFields'
import { parseEventLists } from './poolTransactions'
import { TransactionType, type Transaction } from './transaction'

const TOKEN_EVENT_FIELDS = `timestamp
    transaction {
      id
    }
    pool {
      ${EVENT_TOKENS}
    }
    ${EVENT_AMOUNTS}`

const SETS: [string, string, TransactionType, 'token0' | 'token1'][] = [
  ['mintsAs0', 'mints', TransactionType.MINT, 'token0'],
  ['mintsAs1', 'mints', TransactionType.MINT, 'token1'],
  ['swapsAs0', 'swaps', TransactionType.SWAP, 'token0'],
  ['swapsAs1', 'swaps', TransactionType.SWAP, 'token1'],
  ['burnsAs0', 'burns', TransactionType.BURN, 'token0'],
  ['burnsAs1', 'burns', TransactionType.BURN, 'token1'],
]

export const tokenTransactionsQuery = (token: string): string => {
  const literal = gqlAddress(token)
  const sets = SETS.map(
    ([alias, entity, , side]) => `  ${alias}: ${entity}(first: 500, orderBy: timestamp, orderDirection: desc, where: { ${side}: ${literal} }) {
    ${TOKEN_EVENT_FIELDS}
  }`,
  )
  return `query transactions {\n${sets.join('\n')}\n}`
}

export async function fetchTokenTransactions(source: InfoSource, token: string): Promise<Transaction[] | undefined> {
  try {
    const data = await subgraphQuery(source, tokenTransactionsQuery(token))
    return parseEventLists(
      source,
      data,
      SETS.map(([alias, , type]) => [alias, type]),
    )
  } catch (error) {
    logFailure(source, 'Failed to fetch token transactions', error)
    return undefined
  }
}
