import { getBlockExploreLink, getBlockExploreName } from '../../frame/chains/explorer'

/** The wallet is asked: what is being signed. */
export function PendingView({ text }: { text: string }) {
  return (
    <div id="swap-pending" style={{ textAlign: 'center', padding: 16 }}>
      <h3>Waiting For Confirmation</h3>
      <p id="swap-pending-text">{text}</p>
      <p style={{ fontSize: 12 }}>Confirm this transaction in your wallet</p>
    </div>
  )
}

export function SubmittedView({ hash, chainId, onDismiss }: { hash: string; chainId: number; onDismiss: () => void }) {
  return (
    <div id="swap-submitted" style={{ textAlign: 'center', padding: 16 }}>
      <h3>Transaction Submitted</h3>
      <a id="swap-submitted-link" data-hash={hash} href={getBlockExploreLink(hash, 'transaction', chainId)} target="_blank" rel="noreferrer noopener">
        {`View on ${getBlockExploreName(chainId)}`}
      </a>
      <div>
        <button type="button" id="swap-submitted-close" onClick={onDismiss} style={{ marginTop: 16 }}>
          Close
        </button>
      </div>
    </div>
  )
}

export function ErrorView({ message, onDismiss }: { message: string; onDismiss: () => void }) {
  return (
    <div id="swap-error" style={{ textAlign: 'center', padding: 16 }}>
      <p id="swap-error-text" style={{ color: '#ed4b9e', wordBreak: 'break-word' }}>
        {message}
      </p>
      <button type="button" onClick={onDismiss}>
        Dismiss
      </button>
    </div>
  )
}
