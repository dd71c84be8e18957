import { cookieStorage, createConfig, createStorage, fallback, http, type CreateConnectorFn } from 'wagmi'
import { coinbaseWallet, injected, walletConnect } from 'wagmi/connectors'
import { RPC_TIMEOUT_MS } from '../../routing/chain/createReadClient'
import { getRpcUrlsForChain } from '../chains/rpc'
import { SUPPORTED_CHAINS } from '../chains/supported'
import { deployment } from '../config/deployment'

export const APP_METADATA = {
  name: 'Velkor',
  description: 'Velkor offers Swap, Liquidity on Pulsechain.',
  url: deployment.site.publicUrl,
  icons: [deployment.site.iconUrl ?? `${deployment.site.publicUrl}/logo.png`],
}

const PROJECT_ID = /^[0-9a-f]{32}$/i

/** The WalletConnect project id, when the deployment supplies a well-formed one. */
export function walletConnectProjectId(value: unknown = deployment.site.walletConnectProjectId): string | undefined {
  return typeof value === 'string' && PROJECT_ID.test(value) ? value : undefined
}

/**
 * Connectors in the order the chooser lists them: WalletConnect (only with a
 * project id; the chooser shows the pairing code itself), the injected wallet,
 * Coinbase Wallet. EIP-6963 wallets are discovered and added by the library.
 */
export function walletConnectors(projectId = walletConnectProjectId()): CreateConnectorFn[] {
  const list: CreateConnectorFn[] = []
  // The build leaves the connector's code out when the deployment has no project id.
  if (projectId && process.env.VELKOR_WALLETCONNECT) list.push(walletConnect({ projectId, showQrModal: false, metadata: APP_METADATA }))
  list.push(injected({ shimDisconnect: true }))
  list.push(onlyWhenChosen(coinbaseWallet({ version: '4', preference: 'all', appName: APP_METADATA.name, appLogoUrl: APP_METADATA.icons[0] })))
  return list
}

/**
 * Loads a connector's kit only once the user picks it (or picked it last
 * time): reconnecting on every page would otherwise load and start a large
 * kit that most visitors never use.
 */
export function onlyWhenChosen(create: CreateConnectorFn): CreateConnectorFn {
  return (config) => {
    const connector = create(config)
    let chosen = false
    const isRecent = async () => (await config.storage?.getItem('recentConnectorId')) === connector.id
    return {
      ...connector,
      async connect(parameters) {
        if (!parameters?.isReconnecting) chosen = true
        return connector.connect.call(this, parameters as never)
      },
      async getProvider(parameters) {
        if (!chosen && !(await isRecent())) return undefined
        chosen = true
        return connector.getProvider.call(this, parameters as never)
      },
    } as ReturnType<CreateConnectorFn>
  }
}

// Plain name=value cookies ("wagmi.store", "wagmi.recentConnectorId", …).
const storage = createStorage({ storage: typeof document === 'undefined' ? undefined : cookieStorage, key: 'wagmi' })

export const wagmiConfig = createConfig({
  chains: SUPPORTED_CHAINS,
  connectors: walletConnectors(),
  ssr: true,
  storage,
  transports: Object.fromEntries(
    SUPPORTED_CHAINS.map((chain) => [chain.id, fallback(getRpcUrlsForChain(chain.id).map((url) => http(url, { timeout: RPC_TIMEOUT_MS })))]),
  ) as never,
})
