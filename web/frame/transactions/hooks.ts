import { useCallback, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { useAccount } from 'wagmi'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import {
  addTransaction,
  hasPendingApproval,
  pendingSummary,
  responseHash,
  sortedRecentTransactions,
  transactionsOfAccount,
  type TransactionRecord,
  type TransactionState,
} from '../state/transactions'

type State = { transactions: TransactionState }

export interface TransactionMeta {
  summary?: string
  translatableSummary?: TransactionRecord['translatableSummary']
  approval?: TransactionRecord['approval']
  claim?: TransactionRecord['claim']
  type?: string
}

export function useTransactionAdder() {
  const dispatch = useDispatch()
  const { address: account } = useAccount()
  const { chainId } = useActiveChainId()
  return useCallback(
    (response: unknown, meta: TransactionMeta = {}) => {
      const hash = responseHash(response)
      if (!account) return
      dispatch(addTransaction({ chainId, hash, from: account, ...meta }))
    },
    [account, chainId, dispatch],
  )
}

export function useAllTransactions(): TransactionState {
  const { address } = useAccount()
  const all = useSelector((s: State) => s.transactions)
  return useMemo(() => transactionsOfAccount(all, address), [all, address])
}

export function useAllChainTransactions(chainId: number): Record<string, TransactionRecord> {
  const all = useAllTransactions()
  return all[chainId] ?? {}
}

export function useAllSortedRecentTransactions(): Record<number, TransactionRecord[]> {
  const all = useAllTransactions()
  return useMemo(() => sortedRecentTransactions(all), [all])
}

export function useIsTransactionPending(hash?: string): boolean {
  const { chainId } = useActiveChainId()
  const byHash = useAllChainTransactions(chainId)
  return Boolean(hash && byHash[hash] && !byHash[hash].receipt)
}

export function useHasPendingApproval(tokenAddress?: string, spender?: string): boolean {
  const { chainId } = useActiveChainId()
  const byHash = useAllChainTransactions(chainId)
  return useMemo(() => hasPendingApproval(byHash, tokenAddress, spender), [byHash, tokenAddress, spender])
}

export function usePendingTransactions() {
  const all = useAllTransactions()
  return useMemo(() => pendingSummary(all), [all])
}
