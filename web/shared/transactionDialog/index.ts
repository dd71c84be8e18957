export { TransactionConfirmationModal, type TransactionConfirmationModalProps } from './TransactionConfirmationModal'
export { ConfirmationModalContent, ConfirmationPendingContent, TransactionErrorContent, TransactionSubmittedContent } from './TransactionDialogParts'
