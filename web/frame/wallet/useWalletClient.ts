import { useMemo } from 'react'
import type { Account, Chain, Client, Transport, WalletActions } from 'viem'
import { useConnectorClient } from 'wagmi'

type SendActions = Pick<WalletActions<Chain, Account>, 'sendTransaction' | 'writeContract'>
export type SendingWallet = Client<Transport, Chain, Account> & SendActions

const loadSendActions = () => import('./walletSendActions')

/**
 * The connected wallet with only the two ways the front end sends bound to
 * it. The full wallet action set would ship signing, permissions and batch
 * calls with every page; sending's own code loads on the first send.
 */
export function withSendActions(client: Client<Transport, Chain, Account>): SendingWallet {
  return client.extend(
    (base) =>
      ({
        sendTransaction: async (args: unknown) => (await loadSendActions()).sendTransaction(base, args as never),
        writeContract: async (args: unknown) => (await loadSendActions()).writeContract(base, args as never),
      }) as unknown as SendActions,
  ) as SendingWallet
}

/** The connected wallet's client for sending, or nothing while no wallet is connected. */
export function useWalletClient() {
  const { data } = useConnectorClient()
  return { data: useMemo(() => (data ? withSendActions(data) : undefined), [data]) }
}
