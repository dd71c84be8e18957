import type { FetchFunction, InfoSource, TokenDisplayOverride } from './source'

/** The members of a deployment-settings document that analytics reads. */
export interface InfoDeploymentInput {
  services: Readonly<Record<string, string | null | undefined>>
  contracts: Readonly<Record<string, unknown>>
  tokens: Readonly<Record<string, unknown>>
  /** Optional per-deployment analytics data; without it nothing is hidden and the default minimum block holds. */
  info?: {
    minimumBlock?: number
    hiddenPools?: string[]
    hiddenTokens?: string[]
    tokenOverrides?: Record<string, TokenDisplayOverride>
  }
}

const addressOf = (entry: unknown): string => {
  if (typeof entry === 'string') return entry
  const address = (entry as { address?: unknown } | null | undefined)?.address
  return typeof address === 'string' ? address : ''
}

/** The data layer's source for a deployment; an endpoint the deployment lacks stays empty, so its queries fail without a request. */
export function infoSourceFromDeployment(
  deployment: InfoDeploymentInput,
  fetchFn: FetchFunction,
  runtime: Pick<InfoSource, 'now' | 'log' | 'requestTimeoutMs'> = {},
): InfoSource {
  const overrides = deployment.info?.tokenOverrides ?? {}
  return {
    fetch: fetchFn,
    subgraphUrl: deployment.services.subgraphV3 ?? '',
    blocksSubgraphUrl: deployment.services.subgraphBlocks ?? '',
    dexScreenerApi: deployment.services.dexScreenerApi ?? '',
    wrappedNativeAddress: addressOf(deployment.contracts.wrappedNative),
    usdcAddress: addressOf(deployment.tokens.usdc),
    minimumBlock: deployment.info?.minimumBlock,
    hiddenPools: deployment.info?.hiddenPools,
    hiddenTokens: deployment.info?.hiddenTokens,
    tokenOverrides: Object.fromEntries(Object.entries(overrides).map(([address, o]) => [address.toLowerCase(), o])),
    ...runtime,
  }
}
