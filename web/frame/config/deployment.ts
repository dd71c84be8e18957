import raw from 'velkor-deployment'

export type Address = `0x${string}`
export type Hash = `0x${string}`

export interface TokenSetting {
  address: Address | null
  symbol?: string
  name?: string
  decimals?: number
}

export interface BurnContractSetting {
  label: string
  factory: Address
  address: Address
}

/** The address of a token entry, in either of its two forms ("0x…" or { address }). */
export function tokenSettingAddress(entry: TokenSetting | string | null | undefined): string | null {
  if (typeof entry === 'string') return entry
  return entry?.address ?? null
}

export interface DeploymentSettings {
  name: string
  chain: {
    id: number
    name: string
    shortName: string
    rpcHttp: string
    rpcWebSocket: string
    explorerName: string
    explorerUrl: string
    explorerApiUrl: string
    ensRegistry: Address
    multicall3: Address
    multicall3BlockCreated: number
  }
  contracts: Record<string, Address | Hash | null | BurnContractSetting[]>
  /** Token address by key; an entry may also repeat the token's facts (symbol, name, decimals). */
  tokens: Record<string, TokenSetting | Address | null>
  services: Record<string, string | null>
  site: {
    publicUrl: string
    projectUrl: string
    docsUrl: string
    chartUrl: string
    tagManagerId: string
    googleSiteVerification: string
    walletConnectProjectId: string | null
    walletConnectModalProjectId?: string | null
    iconUrl?: string
    walletConnectVerification: string
  }
  csp: { fontStyleOrigin: string; fontFileOrigin: string; tagManagerOrigin: string }
}

/** The settings of the deployment this site was built for. */
export const deployment = raw as DeploymentSettings
