import type { ReactNode } from 'react'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { ConfirmationPendingContent, TransactionSubmittedContent } from './TransactionDialogParts'

export interface TransactionConfirmationModalProps {
  title: ReactNode
  /** Closes the dialog (given by the modal host). */
  onDismiss?: () => void
  /** The form's own clean-up, run before the dialog closes. */
  customOnDismiss?: () => void
  attemptingTxn: boolean
  hash?: string
  pendingText?: ReactNode
  /** What the dialog shows before the wallet is asked (usually `ConfirmationModalContent`) or after a failure (`TransactionErrorContent`). */
  content: () => ReactNode
}

/** The one transaction dialog of the liquidity and launch forms: content, then pending, then submitted. */
export function TransactionConfirmationModal({
  title,
  onDismiss,
  customOnDismiss,
  attemptingTxn,
  hash,
  pendingText,
  content,
}: TransactionConfirmationModalProps) {
  const { chainId } = useActiveChainId()
  if (!chainId) return null
  const dismiss = () => {
    customOnDismiss?.()
    onDismiss?.()
  }
  return (
    <Modal_Modal title={title} onDismiss={dismiss}>
      {attemptingTxn ? (
        <ConfirmationPendingContent pendingText={pendingText} />
      ) : hash ? (
        <TransactionSubmittedContent hash={hash} chainId={chainId} onDismiss={dismiss} />
      ) : (
        content()
      )}
    </Modal_Modal>
  )
}
