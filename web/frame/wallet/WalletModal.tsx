import { useState } from 'react'
import { useDispatch } from 'react-redux'
import { formatUnits } from 'viem'
import { useAccount, useBalance } from 'wagmi'
import { getBlockExploreLink, getBlockExploreName } from '../chains/explorer'
import { SUPPORTED_CHAINS } from '../chains/supported'
import { Modal_Modal } from '../ui/modal/Modal'
import { clearAllTransactions, type TransactionRecord } from '../state/transactions'
import { useAllSortedRecentTransactions } from '../transactions/hooks'
import { shortAccount } from './shortAccount'
import { hooks_useAuth } from './useAuth'

/** A balance cut (not rounded) to 6 decimal places. */
export function cutDecimals(value: bigint, decimals: number, places = 6): string {
  const text = formatUnits(value, decimals)
  const [whole, fraction = ''] = text.split('.')
  const cut = fraction.slice(0, places).replace(/0+$/, '')
  return cut ? `${whole}.${cut}` : whole
}

function WalletInfo({ onDismiss }: { onDismiss?: () => void }) {
  const { address, chain } = useAccount()
  const { data: balance, isLoading } = useBalance({ address })
  const { logout } = hooks_useAuth()
  const [copied, setCopied] = useState(false)
  if (!address) return null
  const copy = () => {
    void navigator.clipboard?.writeText(address).catch(() => undefined)
    setCopied(true)
    setTimeout(() => setCopied(false), 1000)
  }
  return (
    <section aria-label="wallet information">
      <div>
        {'Connected with '}
        <span id="wallet-account">{shortAccount(address)}</span>
        <button type="button" aria-label="Copy address" onClick={copy}>
          ⧉
        </button>
        {copied && <span role="tooltip">Copied</span>}
      </div>
      <div>
        {chain?.name ?? 'Unknown network'}{' '}
        <a href={getBlockExploreLink(address, 'address', chain?.id)} target="_blank" rel="noreferrer noopener">
          {getBlockExploreName(chain?.id)}
        </a>
      </div>
      <div>
        {`${chain?.nativeCurrency.symbol ?? 'PLS'} Balance`}{' '}
        {isLoading || !balance ? (
          <span className="skeleton" style={{ display: 'inline-block', width: 56, height: 16 }} />
        ) : (
          <span id="native-balance">{cutDecimals(balance.value, balance.decimals)}</span>
        )}
      </div>
      <button
        type="button"
        id="disconnect-wallet"
        style={{ width: '100%', marginTop: 16 }}
        onClick={() => {
          onDismiss?.()
          void logout()
        }}
      >
        Disconnect Wallet
      </button>
    </section>
  )
}

function statusIcon(tx: TransactionRecord): string {
  if (!tx.receipt) return '⟳'
  return tx.receipt.status === 1 || tx.receipt.status === undefined ? '✓' : '✗'
}

function RecentTransactions() {
  const byChain = useAllSortedRecentTransactions()
  const dispatch = useDispatch()
  const chains = Object.keys(byChain).map(Number)
  return (
    <section aria-label="recent transactions" style={{ marginTop: 16 }}>
      <div style={{ display: 'flex', justifyContent: 'space-between' }}>
        <strong>Recent Transactions</strong>
        {chains.length > 0 && (
          <button type="button" onClick={() => dispatch(clearAllTransactions())}>
            Clear all
          </button>
        )}
      </div>
      <div style={{ maxHeight: 300, overflowY: 'auto' }}>
        {chains.length === 0 && <p>No recent transactions</p>}
        {chains.map((chainId) => (
          <div key={chainId}>
            <div>{SUPPORTED_CHAINS.find((c) => c.id === chainId)?.name ?? 'Unknown network'}</div>
            {byChain[chainId].map((tx) => (
              <div
                key={tx.hash}
                className="recent-transaction"
                role="link"
                tabIndex={0}
                style={{ cursor: 'pointer', display: 'flex', gap: 8 }}
                onClick={() => window.open(getBlockExploreLink(tx.hash, 'transaction', chainId), '_blank', 'noopener,noreferrer')}
              >
                <span aria-label={tx.receipt ? 'done' : 'pending'}>{statusIcon(tx)}</span>
                <span>{tx.summary ?? tx.hash}</span>
                <span aria-hidden="true">↗</span>
              </div>
            ))}
          </div>
        ))}
      </div>
    </section>
  )
}

export function WalletModal({ onDismiss }: { onDismiss?: () => void }) {
  return (
    <Modal_Modal title="Welcome!" onDismiss={onDismiss}>
      <div style={{ textAlign: 'left', minWidth: 300 }}>
        <h3 style={{ marginBottom: 16 }}>Wallet</h3>
        <WalletInfo onDismiss={onDismiss} />
        <RecentTransactions />
      </div>
    </Modal_Modal>
  )
}
