import { useAccount } from 'wagmi'
import { SmallButton } from '../../ui/buttons/SmallButton'
import { lazyPart } from '../../ui/lazyPart'
import { Modal_useModal } from '../../ui/modal/useModal'
import { useConnectModal } from '../../wallet/ConnectModal'
import { usePendingTransactions } from '../../transactions/hooks'
import { shortenAddress } from './shortenAddress'
import { SpinnerIcon } from './icons'

// The account dialog's code is fetched when it first opens.
const WalletModal = lazyPart<{ onDismiss?: () => void }>(() => import('../../wallet/WalletModal').then((m) => m.WalletModal))

function ConnectButton() {
  const { open } = useConnectModal('Connect')
  return (
    <SmallButton type="button" id="connect-wallet-button" onClick={open}>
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
    <SmallButton type="button" id="account-button" onClick={presentWallet}>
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
