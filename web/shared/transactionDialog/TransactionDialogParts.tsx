import type { ReactNode } from 'react'
import styled, { keyframes } from 'styled-components'
import { getBlockExploreLink } from '../../frame/chains/explorer'

const spin = keyframes`
  from { transform: rotate(0deg); }
  to { transform: rotate(360deg); }
`
const Spinner = styled.div`
  width: 64px;
  height: 64px;
  margin: 0 auto;
  border-radius: 50%;
  border: 6px solid rgba(255, 255, 255, 0.15);
  border-top-color: #1fc7d4;
  animation: ${spin} 1s linear infinite;
`
const Centered = styled.div`
  display: flex;
  flex-direction: column;
  align-items: center;
  gap: 12px;
  text-align: center;
  min-width: 280px;
  max-width: 420px;
`
const Mark = styled.div<{ $colour: string }>`
  font-size: 72px;
  line-height: 1;
  color: ${({ $colour }) => $colour};
`
const Button = styled.button`
  width: 100%;
  padding: 12px 24px;
  border: 0;
  border-radius: 16px;
  background: #1fc7d4;
  color: #fff;
  font-weight: 600;
  cursor: pointer;
`

/** While the wallet is asked: a spinner, the pending text under its heading, and where to look. */
export function ConfirmationPendingContent({ pendingText }: { pendingText?: ReactNode }) {
  return (
    <Centered>
      <Spinner role="progressbar" aria-label="waiting" />
      {pendingText && (
        <>
          <strong>Waiting For Confirmation</strong>
          <div>{pendingText}</div>
        </>
      )}
      <small>Proceed in your wallet</small>
    </Centered>
  )
}

/** Once the wallet has sent it: the hash's explorer page and a way out. */
export function TransactionSubmittedContent({ hash, chainId, onDismiss }: { hash: string; chainId: number; onDismiss?: () => void }) {
  return (
    <Centered>
      <Mark $colour="#1fc7d4" aria-hidden="true">
        ↑
      </Mark>
      <strong>Transaction Submitted</strong>
      <a href={getBlockExploreLink(hash, 'transaction', chainId)} target="_blank" rel="noreferrer noopener">
        View on Explorer
      </a>
      {onDismiss && (
        <Button type="button" onClick={onDismiss}>
          Close
        </Button>
      )}
    </Centered>
  )
}

const REJECTED = 'User rejected the request'

/** A failed send: the readable message (a wallet refusal in its short form) and "Dismiss". */
export function TransactionErrorContent({ message, onDismiss }: { message: string; onDismiss?: () => void }) {
  return (
    <Centered>
      <Mark $colour="#ED4B9E" aria-hidden="true">
        ⚠
      </Mark>
      <div role="alert" style={{ color: '#ED4B9E', wordBreak: 'break-word' }}>
        {message.includes(REJECTED) ? REJECTED : message}
      </div>
      {onDismiss && (
        <Button type="button" onClick={onDismiss}>
          Dismiss
        </Button>
      )}
    </Centered>
  )
}

/** The usual content before sending: what will happen on top, the confirm button below. */
export function ConfirmationModalContent({ topContent, bottomContent }: { topContent: () => ReactNode; bottomContent: () => ReactNode }) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16, minWidth: 280 }}>
      <div>{topContent()}</div>
      <div>{bottomContent()}</div>
    </div>
  )
}
