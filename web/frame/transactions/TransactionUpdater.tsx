import { getClient } from '@wagmi/core'
import { useEffect, useRef } from 'react'
import { useDispatch } from 'react-redux'
import { useToast } from '../ui/toast/ToastsProvider'
import { finalizeTransaction } from '../state/transactions'
import { wagmiConfig } from '../wallet/wagmiConfig'
import { Toast_DescriptionWithTx } from './DescriptionWithTx'
import { useAllChainTransactions } from './hooks'
import { toReceiptRecord, waitForReceipt, withNotFoundRetries } from './receiptWatch'

// Each hash is watched once per page load, whichever component saw it first.
const watched = new Set<string>()

/** Watches the receipts of the account's unfinished transactions on one chain. */
export function TransactionUpdater({ chainId }: { chainId: number }) {
  const transactions = useAllChainTransactions(chainId)
  const dispatch = useDispatch()
  const { toastSuccess, toastError } = useToast()
  const toasts = useRef({ toastSuccess, toastError })
  toasts.current = { toastSuccess, toastError }

  useEffect(() => {
    const client = getClient(wagmiConfig, { chainId: chainId as never })
    if (!client) return
    for (const tx of Object.values(transactions)) {
      const key = `${chainId}-${tx.hash}`
      if (tx.receipt || watched.has(key)) continue
      watched.add(key)
      withNotFoundRetries(() => waitForReceipt(client, { hash: tx.hash as `0x${string}`, timeout: 60_000 }))
        .then((receipt) => {
          const record = toReceiptRecord(receipt as never)
          dispatch(finalizeTransaction({ chainId, hash: tx.hash, receipt: record }))
          const show = record.status === 1 ? toasts.current.toastSuccess : toasts.current.toastError
          show('Transaction receipt', <Toast_DescriptionWithTx txHash={tx.hash} chainId={chainId} />)
        })
        .catch((error) => console.error(`Failed to get transaction receipt for ${tx.hash}`, error))
    }
  }, [transactions, chainId, dispatch])

  return null
}
