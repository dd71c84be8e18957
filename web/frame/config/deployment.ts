import raw from 'velkor-deployment'

export type Address = `0x${string}`
export type Hash = `0x${string}`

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
  contracts: Record<string, Address | Hash | null | Address[]>
  tokens: Record<string, Address | null>
  services: Record<string, string | null>
  site: {
    publicUrl: string
    projectUrl: string
    docsUrl: string
    chartUrl: string
    tagManagerId: string
    googleSiteVerification: string
    walletConnectProjectId: string | null
    walletConnectVerification: string
  }
  csp: { fontStyleOrigin: string; fontFileOrigin: string; tagManagerOrigin: string }
}

/** The settings of the deployment this site was built for. */
export const deployment = raw as DeploymentSettings
