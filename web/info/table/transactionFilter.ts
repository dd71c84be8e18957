import { TransactionType, type Transaction } from '../data'

export const TRANSACTION_FILTERS = [
  { label: 'All', type: undefined },
  { label: 'Swaps', type: TransactionType.SWAP },
  { label: 'Adds', type: TransactionType.MINT },
  { label: 'Removes', type: TransactionType.BURN },
] as const

export type TransactionSortField = 'amountUSD' | 'amountToken0' | 'amountToken1' | 'sender' | 'timestamp'

export const filterTransactions = (transactions: readonly Transaction[], type: TransactionType | undefined) =>
  type === undefined ? [...transactions] : transactions.filter((tx) => tx.type === type)

/** The value a transaction column sorts by; token amounts by their size, whatever their sign. */
export function transactionSortValue(tx: Transaction, field: TransactionSortField): number | string {
  if (field === 'amountToken0' || field === 'amountToken1') return Math.abs(tx[field])
  if (field === 'sender') return tx.sender.toLowerCase()
  return tx[field]
}
