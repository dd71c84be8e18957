import { ChainSettingMissingError } from './errors'

/**
 * The per-chain values the exchange math depends on. Everything else of a
 * deployment stays with the app; this is the narrow slice the math reads.
 */
export interface ChainSettings {
  chainId: number
  nativeCurrency: { name: string; symbol: string; decimals: number }
  /** Canonical wrapped-native token; null when the deployment does not name one. */
  wrappedNative: { address: string; symbol: string; name: string; decimals: number; projectLink: string } | null
  v1Factory: string | null
  v1PairInitCodeHash: string | null
  v2Factory: string | null
  v2PairInitCodeHash: string | null
  v3PoolDeployer: string | null
  v3PoolInitCodeHash: string | null
}

export type AddressSettingKey = 'v1Factory' | 'v1PairInitCodeHash' | 'v2Factory' | 'v2PairInitCodeHash' | 'v3PoolDeployer' | 'v3PoolInitCodeHash'

/** Native currency of each chain the exchange knows: a property of the chain, not of a deployment. */
const NATIVE_CURRENCIES: Record<number, ChainSettings['nativeCurrency']> = {
  369: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
}
const WRAPPED_NATIVE_NAMES: Record<number, { symbol: string; name: string }> = {
  369: { symbol: 'WPLS', name: 'Wrapped Pulse' },
}

/** The native currency of a chain the exchange knows (the one record every layer reads). */
export function nativeCurrencyOf(chainId: number): ChainSettings['nativeCurrency'] | undefined {
  return NATIVE_CURRENCIES[chainId]
}

/** The shape of config/deployments/<name>.json that matters here. */
export interface DeploymentSettingsJson {
  chain: { id: number }
  contracts: Partial<Record<AddressSettingKey | 'wrappedNative', string | null>> & Record<string, unknown>
}

function setting(value: unknown): string | null {
  return typeof value === 'string' && value.length > 0 ? value : null
}

/** Turns a deployment settings document into the exchange math's chain settings. */
export function chainSettingsFromDeployment(json: DeploymentSettingsJson): ChainSettings {
  const chainId = json.chain.id
  const native = NATIVE_CURRENCIES[chainId]
  if (!native) throw new Error(`Chain ${chainId} has no native currency known to the exchange`)
  const c = json.contracts
  const wrappedAddress = setting(c.wrappedNative)
  const wrappedNames = WRAPPED_NATIVE_NAMES[chainId]
  return {
    chainId,
    nativeCurrency: native,
    wrappedNative: wrappedAddress && wrappedNames ? { address: wrappedAddress, decimals: native.decimals, projectLink: '', ...wrappedNames } : null,
    v1Factory: setting(c.v1Factory),
    v1PairInitCodeHash: setting(c.v1PairInitCodeHash),
    v2Factory: setting(c.v2Factory),
    v2PairInitCodeHash: setting(c.v2PairInitCodeHash),
    v3PoolDeployer: setting(c.v3PoolDeployer),
    v3PoolInitCodeHash: setting(c.v3PoolInitCodeHash),
  }
}

let settingsByChain = new Map<number, ChainSettings>()
const changeListeners: Array<() => void> = []

/**
 * Replaces the chain settings. The page's root and the quote worker's entry
 * call this once at start with their deployment; tests call it with their
 * own. Nothing is installed until then, so a build can never run on another
 * deployment's addresses. Caches derived from the old settings are dropped.
 */
export function configureChainSettings(...settings: ChainSettings[]): void {
  settingsByChain = new Map(settings.map((s) => [s.chainId, s]))
  for (const listener of changeListeners) listener()
}

/** Lets caches built from settings (addresses, native instances) drop themselves when settings change. */
export function onChainSettingsChange(listener: () => void): void {
  changeListeners.push(listener)
}

export function getChainSettings(chainId: number): ChainSettings | undefined {
  return settingsByChain.get(chainId)
}

/** The value of an address or hash setting, or a clear failure when the deployment leaves it unset. */
export function requireChainSetting(chainId: number, key: AddressSettingKey): `0x${string}` {
  const value = settingsByChain.get(chainId)?.[key]
  if (!value) throw new ChainSettingMissingError(chainId, key)
  return value as `0x${string}`
}
