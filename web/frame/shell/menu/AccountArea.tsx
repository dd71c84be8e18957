import styled from 'styled-components'
import { useAccount, useConnect } from 'wagmi'
import { Modal_Modal } from '../modal/Modal'
import { Modal_useModal } from '../modal/useModal'
import { useToast } from '../toast/ToastsProvider'
import { usePendingTransactions } from '../../transactions/hooks'
import { shortenAddress } from './shortenAddress'
import { SpinnerIcon } from './icons'

export const SmallButton = styled.button`
  padding: 6px 14px;
  border-radius: 16px;
  font-size: 14px;
  font-weight: 600;
  color: #fff;
  background: rgba(31, 199, 212, 0.25);
  border: 1px solid rgba(31, 199, 212, 0.6);
  display: inline-flex;
  align-items: center;
  gap: 6px;
`

function WalletModal({ onDismiss }: { onDismiss?: () => void }) {
  const { address } = useAccount()
  return (
    <Modal_Modal title="Welcome!" onDismiss={onDismiss}>
      <h3>Wallet</h3>
      <div style={{ marginTop: 16, textAlign: 'left' }}>
        <section aria-label="wallet information">{address}</section>
        <section aria-label="recent transactions" style={{ marginTop: 16 }}>
          Recent Transactions
        </section>
      </div>
    </Modal_Modal>
  )
}

// The connect button of the injected wallet; the wallet chooser of the
// wallet-connection module replaces it when that module lands.
function ConnectButton() {
  const { connectors, connect, isPending } = useConnect()
  const { toastError } = useToast()
  const onClick = () => {
    const connector = connectors[0]
    if (!connector) return toastError('No wallet found', 'Install a browser wallet to connect.')
    connect(
      { connector },
      {
        onError: (error) => {
          // No wallet in this browser is something the user must see; a rejection stays silent.
          const { name, message } = error as Error
          if (name === 'ProviderNotFoundError' || /provider not found/i.test(message)) toastError('No wallet found', 'Install a browser wallet to connect.')
          else if (name !== 'UserRejectedRequestError') console.error(error)
        },
      },
    )
    return undefined
  }
  return (
    <SmallButton type="button" onClick={onClick} disabled={isPending}>
      Connect Wallet
    </SmallButton>
  )
}

export function AccountArea() {
  const { address, isConnected } = useAccount()
  const { pendingNumber: pending } = usePendingTransactions()
  const [presentWallet] = Modal_useModal(<WalletModal />, true, false, 'wallet-modal')
  if (!isConnected || !address) return <ConnectButton />
  return (
    <SmallButton type="button" onClick={presentWallet}>
      {pending > 0 ? (
        <>
          <SpinnerIcon />
          {`${pending} Pending`}
        </>
      ) : (
        shortenAddress(address)
      )}
    </SmallButton>
  )
}
