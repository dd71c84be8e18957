import { createSlice, type PayloadAction } from '@reduxjs/toolkit'
import { resetUserState } from './global'

export interface TransactionReceiptRecord {
  blockHash: string
  blockNumber: number
  contractAddress?: string | null
  from: string
  status?: number
  to?: string | null
  transactionHash: string
  transactionIndex: number
}

export interface TransactionRecord {
  hash: string
  from: string
  addedTime: number
  summary?: string
  translatableSummary?: { text: string; data?: Record<string, string | number | undefined> }
  approval?: { tokenAddress: string; spender: string; amount: string }
  claim?: { recipient: string }
  type?: string
  receipt?: TransactionReceiptRecord
  confirmedTime?: number
  lastCheckedBlockNumber?: number
}

/** Transactions by chain id, then by hash. */
export type TransactionState = Record<number, Record<string, TransactionRecord>>

export const RECENT_MS = 86_400_000

export const transactionsSlice = createSlice({
  name: 'transactions',
  initialState: {} as TransactionState,
  reducers: {
    addTransaction(state, { payload }: PayloadAction<Omit<TransactionRecord, 'addedTime'> & { chainId: number; addedTime?: number }>) {
      const { chainId, addedTime, ...record } = payload
      if (state[chainId]?.[record.hash]) throw new Error('Attempted to add existing transaction.')
      const byHash = (state[chainId] ??= {})
      byHash[record.hash] = { ...record, addedTime: addedTime ?? Date.now() }
    },
    clearAllTransactions() {
      return {}
    },
    clearAllChainTransactions(state, { payload: { chainId } }: PayloadAction<{ chainId: number }>) {
      if (state[chainId]) state[chainId] = {}
    },
    checkedTransaction(state, { payload: { chainId, hash, blockNumber } }: PayloadAction<{ chainId: number; hash: string; blockNumber: number }>) {
      const tx = state[chainId]?.[hash]
      if (!tx) return
      tx.lastCheckedBlockNumber = Math.max(tx.lastCheckedBlockNumber ?? 0, blockNumber)
    },
    finalizeTransaction(state, { payload: { chainId, hash, receipt } }: PayloadAction<{ chainId: number; hash: string; receipt: TransactionReceiptRecord }>) {
      const tx = state[chainId]?.[hash]
      if (!tx) return
      tx.receipt = receipt
      tx.confirmedTime = Date.now()
    },
  },
  extraReducers: (builder) => {
    builder.addCase(resetUserState, (state, { payload: { chainId } }) => {
      if (state[chainId]) state[chainId] = {}
    })
  },
})

export const { addTransaction, clearAllTransactions, clearAllChainTransactions, checkedTransaction, finalizeTransaction } = transactionsSlice.actions

export function isRecent(tx: TransactionRecord, now = Date.now()): boolean {
  return now - tx.addedTime < RECENT_MS
}

/** Recent records without a receipt, over all chains. */
export function pendingSummary(state: TransactionState, now = Date.now()) {
  let pendingNumber = 0
  for (const byHash of Object.values(state)) for (const tx of Object.values(byHash)) if (!tx.receipt && isRecent(tx, now)) pendingNumber += 1
  return { hasPendingTransactions: pendingNumber > 0, pendingNumber }
}

export function hasPendingApproval(
  byHash: Record<string, TransactionRecord> | undefined,
  tokenAddress: string | undefined,
  spender: string | undefined,
  now = Date.now(),
): boolean {
  if (!byHash || !tokenAddress || !spender) return false
  return Object.values(byHash).some(
    (tx) =>
      !tx.receipt &&
      isRecent(tx, now) &&
      tx.approval !== undefined &&
      tx.approval.tokenAddress.toLowerCase() === tokenAddress.toLowerCase() &&
      tx.approval.spender.toLowerCase() === spender.toLowerCase(),
  )
}

/** Records of one account only (address compared ignoring case). */
export function transactionsOfAccount(state: TransactionState, account: string | undefined): TransactionState {
  if (!account) return {}
  const lower = account.toLowerCase()
  const out: TransactionState = {}
  for (const [chainId, byHash] of Object.entries(state)) {
    out[Number(chainId)] = Object.fromEntries(Object.entries(byHash).filter(([, tx]) => tx.from?.toLowerCase() === lower))
  }
  return out
}

/** Recent records per chain, newest first; chains without any are omitted. */
export function sortedRecentTransactions(state: TransactionState, now = Date.now()): Record<number, TransactionRecord[]> {
  const out: Record<number, TransactionRecord[]> = {}
  for (const [chainId, byHash] of Object.entries(state)) {
    const recent = Object.values(byHash)
      .filter((tx) => isRecent(tx, now))
      .sort((a, b) => b.addedTime - a.addedTime)
    if (recent.length) out[Number(chainId)] = recent
  }
  return out
}

/** The hash of a send result: `hash`, `transactionHash` or a nested `transactionHash`. */
export function responseHash(response: unknown): string {
  const r = response as { hash?: unknown; transactionHash?: unknown; receipt?: { transactionHash?: unknown } } | string | undefined
  if (typeof r === 'string' && /^0x[0-9a-fA-F]{64}$/.test(r)) return r
  const candidates = typeof r === 'object' && r ? [r.hash, r.transactionHash, r.receipt?.transactionHash] : []
  const found = candidates.find((h) => typeof h === 'string' && h.length > 0)
  if (typeof found !== 'string') throw new Error('No transaction hash found.')
  return found
}
