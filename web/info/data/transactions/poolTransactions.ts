import { list } from '../graphql/answer'
import { gqlAddress } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'
import { EVENT_AMOUNTS, EVENT_TOKENS } from './eventFields'
import { parseEvent, TransactionType, type Transaction } from './transaction'

const POOL_EVENT_FIELDS = `timestamp
    transaction {
      id
    }
    ${EVENT_TOKENS}
    ${EVENT_AMOUNTS}`

export const poolTransactionsQuery = (pool: string): string => {
  const where = `where: { pool: ${gqlAddress(pool)} }`
  return `query transactions {
  mints(first: 100, orderBy: timestamp, orderDirection: desc, ${where}) {
    ${POOL_EVENT_FIELDS}
  }
  swaps(first: 100, orderBy: timestamp, orderDirection: desc, ${where}) {
    ${POOL_EVENT_FIELDS}
  }
  burns(first: 100, orderBy: timestamp, orderDirection: desc, ${where}) {
    ${POOL_EVENT_FIELDS}
  }
}`
}

/** Parses the aliased event lists of a transactions answer, each list with its event type. */
export function parseEventLists(source: InfoSource, data: Record<string, unknown>, lists: readonly [string, TransactionType][]): Transaction[] {
  return lists.flatMap(([key, type]) => list(data[key], key).map((event) => parseEvent(source, event, type)))
}

export async function fetchPoolTransactions(source: InfoSource, pool: string): Promise<Transaction[] | undefined> {
  try {
    const data = await subgraphQuery(source, poolTransactionsQuery(pool))
    return parseEventLists(source, data, [
      ['mints', TransactionType.MINT],
      ['swaps', TransactionType.SWAP],
      ['burns', TransactionType.BURN],
    ])
  } catch (error) {
    logFailure(source, 'Failed to fetch pool transactions', error)
    return undefined
  }
}
