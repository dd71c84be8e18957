import { useCallback, useState } from 'react'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { Toast_DescriptionWithTx } from '../../frame/transactions/DescriptionWithTx'
import { usePublicNodeWaitForTransaction } from '../../frame/transactions/usePublicNodeWaitForTransaction'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { runCatchingTxError } from '../transactions/catchTxError'

/** Sends a farm transaction with the page's toasts; `loading` is the busy mark. */
export function useCatchTxError() {
  const { chainId } = useActiveChainId()
  const { toastSuccess, toastError } = useToast()
  const { waitForTransaction } = usePublicNodeWaitForTransaction()
  const [loading, setLoading] = useState(false)

  const fetchWithCatchTxError = useCallback(
    async (send: () => Promise<{ hash: `0x${string}` } | undefined>) => {
      setLoading(true)
      try {
        return await runCatchingTxError(send, {
          submitted: (hash) => toastSuccess('Transaction Submitted!', <Toast_DescriptionWithTx txHash={hash} chainId={chainId} />),
          failed: (title, text, hash) =>
            toastError(
              title,
              hash ? (
                <Toast_DescriptionWithTx txHash={hash} chainId={chainId}>
                  {text}
                </Toast_DescriptionWithTx>
              ) : (
                text
              ),
            ),
          waitForReceipt: async (hash) => {
            const receipt = await waitForTransaction({ hash, chainId })
            return { ...receipt, status: receipt.status === 1 ? 'success' : 'reverted' }
          },
        })
      } finally {
        setLoading(false)
      }
    },
    [chainId, toastSuccess, toastError, waitForTransaction],
  )
  return { fetchWithCatchTxError, loading }
}
