import { ERC20Token, chainSettingsFromDeployment, configureChainSettings, nativeCurrencyOf, type DeploymentSettingsJson } from '../../exchange'
import { BUILT_IN_TOKEN_FACTS, isBuiltInTokenKey } from './tokenFacts'

type Address = `0x${string}`

/** Everything route finding needs from one chain's deployment, by role. */
export interface RoutingSettings {
  chainId: number
  /** The chain's display name and native currency, for the read clients' chain record. */
  chainName: string
  nativeCurrency: { name: string; symbol: string; decimals: number }
  /** Short name the public price API knows the chain by. */
  chainShortName: string
  rpcUrls: string[]
  multicall3: Address
  v3Quoter?: Address
  mixedRouteQuoter?: Address
  interfaceMulticall?: Address
  v1Factory?: Address
  wrappedNative?: ERC20Token
  /** Route-finding bases, in order: wrapped native, the exchange token, DAI, USDC (missing ones skipped). */
  baseTokens: ERC20Token[]
  /** The stable token gas costs are shown in. */
  usdGasToken?: ERC20Token
  /** Base URL of the public price API (coins endpoint). */
  priceApiBaseUrl?: string
  /** Classic-pair subgraph endpoint. */
  subgraphV2?: string
  /** Listed stable pools: none on the exchange's chain. */
  stablePools: { address: Address; tokens: ERC20Token[] }[]
}

const BASE_TOKEN_KEYS = ['wrappedNative', 'dtoken', 'dai', 'usdc'] as const

/** The deployment document's shape as far as routing reads it; tokens are an address or {address, symbol, decimals}. */
export interface RoutingDeploymentJson extends DeploymentSettingsJson {
  chain: { id: number; name?: string; shortName?: string; rpcHttp?: string; multicall3?: string }
  tokens?: Record<string, string | null | { address?: string | null; symbol?: string; name?: string; decimals?: number }>
  services?: Record<string, string | null | undefined>
}

function address(value: unknown): Address | undefined {
  return typeof value === 'string' && /^0x[0-9a-fA-F]{40}$/.test(value) ? (value as Address) : undefined
}

function tokenFrom(json: RoutingDeploymentJson, key: string): ERC20Token | undefined {
  const chainId = json.chain.id
  const facts = isBuiltInTokenKey(key) ? BUILT_IN_TOKEN_FACTS[key] : undefined
  const entry = json.tokens?.[key]
  const raw = typeof entry === 'string' ? entry : entry?.address
  const at = address(raw)
  if (!at || !facts) return undefined
  const described = typeof entry === 'object' && entry ? entry : {}
  return new ERC20Token(chainId, at, described.decimals ?? facts.decimals, described.symbol ?? facts.symbol, described.name ?? facts.name)
}

const DEFAULT_SHORT_NAME = 'pulse'
const DEFAULT_CHAIN_NAME = 'PulseChain'

export function routingSettingsFromDeployment(json: RoutingDeploymentJson): RoutingSettings {
  const c = json.contracts ?? {}
  const wrappedAddress = address(c.wrappedNative) ?? address(typeof json.tokens?.wpls === 'string' ? json.tokens.wpls : json.tokens?.wpls?.address)
  const wrappedFacts = BUILT_IN_TOKEN_FACTS.wpls
  const wrappedNative = wrappedAddress
    ? new ERC20Token(json.chain.id, wrappedAddress, wrappedFacts.decimals, wrappedFacts.symbol, wrappedFacts.name, '')
    : undefined
  const nativeCurrency = nativeCurrencyOf(json.chain.id)
  if (!nativeCurrency) throw new Error(`Chain ${json.chain.id} has no native currency known to the exchange`)
  // every chunked read goes through it, so a deployment without one is refused up front
  const multicall3 = address(json.chain.multicall3)
  if (!multicall3) throw new Error(`The deployment of chain ${json.chain.id} names no Multicall3 contract`)
  const baseTokens = BASE_TOKEN_KEYS.map((key) => (key === 'wrappedNative' ? wrappedNative : tokenFrom(json, key))).filter(
    (t): t is ERC20Token => t !== undefined,
  )
  return {
    chainId: json.chain.id,
    chainName: json.chain.name || DEFAULT_CHAIN_NAME,
    nativeCurrency,
    chainShortName: json.chain.shortName || DEFAULT_SHORT_NAME,
    rpcUrls: json.chain.rpcHttp ? [json.chain.rpcHttp, json.chain.rpcHttp] : [],
    multicall3,
    v3Quoter: address(c.v3Quoter),
    mixedRouteQuoter: address(c.mixedRouteQuoter),
    interfaceMulticall: address(c.interfaceMulticall),
    v1Factory: address(c.v1Factory),
    wrappedNative,
    baseTokens,
    usdGasToken: tokenFrom(json, 'usdt'),
    priceApiBaseUrl: json.services?.defiLlamaApi ?? undefined,
    subgraphV2: json.services?.subgraphV2 ?? undefined,
    stablePools: [],
  }
}

let settingsByChain = new Map<number, RoutingSettings>()

/**
 * Installs a deployment for route finding and for the exchange math beneath
 * it. The page and each worker call this once at start; tests call it with
 * their own document.
 */
export function configureRouting(json: RoutingDeploymentJson): RoutingSettings {
  const settings = routingSettingsFromDeployment(json)
  configureChainSettings(chainSettingsFromDeployment(json))
  settingsByChain = new Map([[settings.chainId, settings]])
  return settings
}

export function getRoutingSettings(chainId: number): RoutingSettings | undefined {
  return settingsByChain.get(chainId)
}

export function requireRoutingSettings(chainId: number): RoutingSettings {
  const settings = settingsByChain.get(chainId)
  if (!settings) throw new Error(`Unsupported chain ${chainId}`)
  return settings
}
