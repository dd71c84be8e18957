import { integer, list, id, record } from '../graphql/answer'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'
import { EVENT_AMOUNTS, EVENT_TOKENS } from './eventFields'
import { parseEvent, TransactionType, type Transaction } from './transaction'

const EVENT_FIELDS = `${EVENT_TOKENS}
      ${EVENT_AMOUNTS}`

export const PROTOCOL_TRANSACTIONS_QUERY = `query transactions {
  transactions(first: 500, orderBy: timestamp, orderDirection: desc) {
    id
    timestamp
    mints {
      owner
      sender
      ${EVENT_FIELDS}
    }
    swaps {
      ${EVENT_FIELDS}
    }
    burns {
      owner
      ${EVENT_FIELDS}
    }
  }
}`

/** Every event of every transaction, each carrying its parent's hash and time. */
export function parseProtocolTransactions(source: InfoSource, data: Record<string, unknown>): Transaction[] {
  const result: Transaction[] = []
  for (const raw of list(data.transactions, 'transactions')) {
    const t = record(raw, 'transaction')
    const parent = { hash: id(t.id, 'transaction id'), timestamp: integer(t.timestamp, 'timestamp') }
    const events: [string, TransactionType][] = [
      ['mints', TransactionType.MINT],
      ['swaps', TransactionType.SWAP],
      ['burns', TransactionType.BURN],
    ]
    for (const [key, type] of events) {
      for (const event of list(t[key] ?? [], key)) result.push(parseEvent(source, event, type, parent))
    }
  }
  return result
}

/** The latest transactions that moved a value (amountUSD > 0). */
export async function fetchProtocolTransactions(source: InfoSource): Promise<Transaction[] | undefined> {
  try {
    return parseProtocolTransactions(source, await subgraphQuery(source, PROTOCOL_TRANSACTIONS_QUERY)).filter((t) => t.amountUSD > 0)
  } catch (error) {
    logFailure(source, 'Failed to fetch protocol transactions', error)
    return undefined
  }
}
