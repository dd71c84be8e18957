import { useEffect, useState } from 'react'
import { useAccount, useConnect, useSwitchChain } from 'wagmi'
import { SUPPORTED_CHAINS } from '../chains/supported'
import { Modal_Modal } from '../ui/modal/Modal'
import { useToast } from '../ui/toast/ToastsProvider'
import { isUserRejected } from '../transactions/errors'
import { SmallButton } from '../ui/buttons/SmallButton'
import type { ConnectView } from './ConnectModal'

function ConnectorList({ onDone }: { onDone?: () => void }) {
  const { connectors, connectAsync, isPending } = useConnect()
  const { toastError } = useToast()
  const [pairingUri, setPairingUri] = useState<string>()

  useEffect(() => {
    // WalletConnect hands its pairing code over as a message; it is shown here instead of a QR window.
    const off = connectors.map((c) => {
      const onMessage = ({ type, data }: { type: string; data?: unknown }) => {
        if (type === 'display_uri' && typeof data === 'string') setPairingUri(data)
      }
      c.emitter.on('message', onMessage)
      return () => c.emitter.off('message', onMessage)
    })
    return () => off.forEach((f) => f())
  }, [connectors])

  // Not named "connect": the minifier inlines the library hook, whose own "connect" this would shadow.
  const connectWith = async (index: number) => {
    try {
      await connectAsync({ connector: connectors[index] })
      onDone?.()
    } catch (error) {
      if (isUserRejected(error) || (error as Error)?.name === 'UserRejectedRequestError') return
      const { name, message } = error as Error
      if (name === 'ProviderNotFoundError' || /provider not found/i.test(message)) toastError('No wallet found', 'Install a browser wallet to connect.')
      else toastError('Could not connect', message)
    }
  }

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8, minWidth: 280 }}>
      {connectors.map((c, i) => (
        <SmallButton key={c.uid} type="button" data-connector={c.id} disabled={isPending} onClick={() => connectWith(i)}>
          {c.name}
        </SmallButton>
      ))}
      {pairingUri && (
        <div>
          <p>Pairing code:</p>
          <code style={{ wordBreak: 'break-all', fontSize: 12 }} id="walletconnect-pairing-code">
            {pairingUri}
          </code>
        </div>
      )}
    </div>
  )
}

function NetworkList({ onDone }: { onDone?: () => void }) {
  const { switchChainAsync } = useSwitchChain()
  const { chainId } = useAccount()
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8, minWidth: 280 }}>
      {SUPPORTED_CHAINS.map((chain) => (
        <SmallButton
          key={chain.id}
          type="button"
          disabled={chain.id === chainId}
          onClick={() =>
            switchChainAsync({ chainId: chain.id })
              .then(() => onDone?.())
              .catch((error) => {
                if (!isUserRejected(error)) console.error('Failed to switch network', error)
              })
          }
        >
          {chain.name}
        </SmallButton>
      ))}
    </div>
  )
}

export function ConnectDialog({ view = 'Connect', onDismiss }: { view?: ConnectView; onDismiss?: () => void }) {
  return (
    <Modal_Modal title={view === 'Networks' ? 'Networks' : 'Connect Wallet'} onDismiss={onDismiss}>
      {view === 'Networks' ? <NetworkList onDone={onDismiss} /> : <ConnectorList onDone={onDismiss} />}
    </Modal_Modal>
  )
}
