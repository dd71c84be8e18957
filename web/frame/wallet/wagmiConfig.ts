import { createConfig, fallback, http, type CreateConnectorFn } from 'wagmi'
import { injected } from '@wagmi/core'
import { RPC_TIMEOUT_MS } from '../chains/constants'
import { getRpcUrlsForChain } from '../chains/rpc'
import { SUPPORTED_CHAINS } from '../chains/supported'

/**
 * Connectors offered to the user. The injected (EIP-1193/EIP-6963) wallet is
 * here now (imported from the core package so the other connectors' SDKs stay
 * out of the bundle); the WalletConnect and Coinbase connectors join this list in the
 * wallet-connection module.
 */
export function walletConnectors(): CreateConnectorFn[] {
  return [injected({ shimDisconnect: true })]
}

export const wagmiConfig = createConfig({
  chains: SUPPORTED_CHAINS,
  connectors: walletConnectors(),
  ssr: true,
  transports: Object.fromEntries(
    SUPPORTED_CHAINS.map((chain) => [chain.id, fallback(getRpcUrlsForChain(chain.id).map((url) => http(url, { timeout: RPC_TIMEOUT_MS })))]),
  ) as never,
})
