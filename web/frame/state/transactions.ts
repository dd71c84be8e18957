import { createSlice } from '@reduxjs/toolkit'
import { useSelector } from 'react-redux'

export interface TransactionRecord {
  hash: string
  receipt?: unknown
}

/** Transactions by chain id, then by hash. */
export type TransactionState = Record<number, Record<string, TransactionRecord>>

export const transactionsSlice = createSlice({ name: 'transactions', initialState: {} as TransactionState, reducers: {} })

export function countPending(state: TransactionState): number {
  return Object.values(state).reduce((n, byHash) => n + Object.values(byHash).filter((tx) => !tx.receipt).length, 0)
}

export function usePendingTransactionCount(): number {
  return useSelector((state: { transactions: TransactionState }) => countPending(state.transactions))
}
