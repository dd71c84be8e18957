import type { ReactNode } from 'react'
import styled from 'styled-components'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'

export const DialogColumn = styled.div`
  display: flex;
  flex-direction: column;
  gap: 12px;
  width: min(420px, 90vw);
`

/**
 * The dialog of a liquidity transaction: the content until the wallet is asked, then
 * "Waiting For Confirmation", then the submitted hash with its explorer link.
 */
export function TransactionDialog({
  isOpen,
  title,
  onDismiss,
  attemptingTxn,
  hash,
  pendingText,
  content,
}: {
  isOpen: boolean
  title: string
  onDismiss: () => void
  attemptingTxn: boolean
  hash?: string
  pendingText?: string
  content: () => ReactNode
}) {
  const { chainId } = useActiveChainId()
  if (!chainId) return null
  return (
    <ModalV2 isOpen={isOpen} onDismiss={onDismiss} closeOnOverlayClick>
      <Modal_Modal title={title} onDismiss={onDismiss}>
        <DialogColumn id="liquidity-transaction-dialog">
          {attemptingTxn ? (
            <div id="confirmation-pending">
              {pendingText ? (
                <>
                  <div aria-hidden>⏳</div>
                  <h3>Waiting For Confirmation</h3>
                  <p>{pendingText}</p>
                </>
              ) : null}
              <p>Proceed in your wallet</p>
            </div>
          ) : hash ? (
            <div id="transaction-submitted">
              <div aria-hidden style={{ fontSize: 48 }}>
                ↑
              </div>
              <h3>Transaction Submitted</h3>
              <a href={getBlockExploreLink(hash, 'transaction', chainId)} target="_blank" rel="noreferrer noopener" data-hash={hash}>
                View on Explorer
              </a>
            </div>
          ) : (
            content()
          )}
        </DialogColumn>
      </Modal_Modal>
    </ModalV2>
  )
}

export function TransactionErrorContent({ message, onDismiss }: { message: string; onDismiss: () => void }) {
  return (
    <div id="transaction-error">
      <div aria-hidden>⚠</div>
      <p>{message.includes('User rejected the request') ? 'User rejected the request' : message}</p>
      <button type="button" onClick={onDismiss}>
        Dismiss
      </button>
    </div>
  )
}
