import { useMemo } from 'react'
import type { Account, Chain, Client, Transport, WalletActions } from 'viem'
import { useConnectorClient } from 'wagmi'

type SendActions = Pick<WalletActions<Chain, Account>, 'sendTransaction' | 'writeContract' | 'signTypedData'>
export type SendingWallet = Client<Transport, Chain, Account> & SendActions

const loadSendActions = () => import('./walletSendActions')

/**
 * The connected wallet with only what the front end asks of it bound: the
 * two ways it sends and typed-data signing (classic removal permits). The
 * full wallet action set would ship permissions and batch calls with every
 * page; each action's own code loads on its first use.
 */
export function withSendActions(client: Client<Transport, Chain, Account>): SendingWallet {
  return client.extend(
    (base) =>
      ({
        sendTransaction: async (args: unknown) => (await loadSendActions()).sendTransaction(base, args as never),
        writeContract: async (args: unknown) => (await loadSendActions()).writeContract(base, args as never),
        signTypedData: async (args: unknown) => (await loadSendActions()).signTypedData(base, args as never),
      }) as unknown as SendActions,
  ) as SendingWallet
}

/** The connected wallet's client for sending and signing, or nothing while no wallet is connected. */
export function useWalletClient() {
  const { data } = useConnectorClient()
  return { data: useMemo(() => (data ? withSendActions(data) : undefined), [data]) }
}
