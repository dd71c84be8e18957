import styled from 'styled-components'
import { useAccount } from 'wagmi'
import { Modal_useModal } from '../modal/useModal'
import { useConnectModal } from '../../wallet/ConnectModal'
import { WalletModal } from '../../wallet/WalletModal'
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
