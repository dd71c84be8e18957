import { address, decimal, id, integer, record, text } from '../graphql/answer'
import { displayToken, type InfoSource } from '../source'

export enum TransactionType {
  SWAP = 0,
  MINT = 1,
  BURN = 2,
}

export interface Transaction {
  type: TransactionType
  hash: string
  timestamp: number
  /** The address that started the transaction (the event's origin). */
  sender: string
  token0Symbol: string
  token1Symbol: string
  token0Address: string
  token1Address: string
  amountUSD: number
  amountToken0: number
  amountToken1: number
}

/** The members of an event as the queries select them; `token0`/`token1` may sit under `pool`. */
export function parseEvent(source: InfoSource, raw: unknown, type: TransactionType, parent?: { hash: string; timestamp: number }): Transaction {
  const event = record(raw, 'event')
  const tokens = event.pool === undefined ? event : record(event.pool, 'event pool')
  const token = (which: 'token0' | 'token1') => {
    const t = record(tokens[which], which)
    const tokenAddress = address(t.id, `${which} id`)
    return { address: tokenAddress, symbol: displayToken(source, tokenAddress, '', text(t.symbol, `${which} symbol`)).symbol }
  }
  const token0 = token('token0')
  const token1 = token('token1')
  return {
    type,
    hash: parent?.hash ?? id(record(event.transaction, 'transaction').id, 'transaction id'),
    timestamp: parent?.timestamp ?? integer(event.timestamp, 'timestamp'),
    sender: address(event.origin, 'origin'),
    token0Symbol: token0.symbol,
    token1Symbol: token1.symbol,
    token0Address: token0.address,
    token1Address: token1.address,
    amountUSD: decimal(event.amountUSD, 'amountUSD'),
    amountToken0: decimal(event.amount0, 'amount0'),
    amountToken1: decimal(event.amount1, 'amount1'),
  }
}
