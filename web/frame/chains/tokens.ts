import { getAddress } from 'viem'
import { deployment, tokenSettingAddress, type Address, type TokenSetting } from '../config/deployment'
import { ChainId } from './chainId'

/** A token as the chain tables describe it; the exchange math wraps it in its own entity. */
export interface TokenInfo {
  chainId: ChainId
  address: Address
  decimals: number
  symbol: string
  name: string
  projectLink?: string
}

export type BuiltInTokenKey =
  | 'dtoken' | 'gtoken' | 'wpls' | 'weth' | 'usdc' | 'usdt' | 'dai'
  | 'wbtc' | 'pwbtc' | 'btc' | 'hex' | 'hord' | 'groyp' | 'pepe'

type TokenFacts = Omit<TokenInfo, 'chainId' | 'address'>

const FACTS: Record<BuiltInTokenKey, TokenFacts> = {
  dtoken: { symbol: 'DEX', name: 'DEX', decimals: 18, projectLink: deployment.site.projectUrl },
  gtoken: { symbol: 'ZOQ', name: 'Zovel', decimals: 18, projectLink: 'ZOVEL' },
  wpls: { symbol: 'WPLS', name: 'Wrapped Pulse', decimals: 18, projectLink: '' },
  weth: { symbol: 'WETH', name: 'Wrapped Ether from Ethereum', decimals: 18 },
  usdc: { symbol: 'USDC', name: 'USD Coin from Ethereum', decimals: 6 },
  usdt: { symbol: 'USDT', name: 'Tether USD from Ethereum', decimals: 6 },
  dai: { symbol: 'DAI', name: 'Dai Stablecoin from Ethereum', decimals: 18 },
  wbtc: { symbol: 'WBTC', name: 'Wrapped BTC from Ethereum', decimals: 8 },
  pwbtc: { symbol: 'PWBTC', name: 'Wrapped BTC', decimals: 8 },
  btc: { symbol: '₿', name: 'Bitcoin', decimals: 8 },
  hex: { symbol: 'HEX', name: 'HEX', decimals: 8 },
  hord: { symbol: 'HORD', name: 'Hard Drive', decimals: 9 },
  groyp: { symbol: 'GROYPER', name: 'Groyper', decimals: 18 },
  pepe: { symbol: 'PEPE', name: 'Pepe', decimals: 18 },
}

/**
 * Builds the token table from the deployment's addresses. A token whose
 * address the deployment does not supply is left out; an address that is not
 * a valid hex address is refused at build time rather than shipped.
 */
export function buildTokenTable(
  settings: Record<string, TokenSetting | string | null | undefined>,
  chainId: ChainId = ChainId.ETHEREUM,
): Partial<Record<BuiltInTokenKey, TokenInfo>> {
  const table: Partial<Record<BuiltInTokenKey, TokenInfo>> = {}
  for (const key of Object.keys(FACTS) as BuiltInTokenKey[]) {
    const raw = tokenSettingAddress(settings[key])
    if (!raw) continue
    table[key] = { chainId, address: getAddress(raw), ...FACTS[key] }
  }
  return table
}

export const ethereumTokens = buildTokenTable(deployment.tokens)

/** Built-in tokens per chain. */
export const TOKENS: Record<ChainId, Partial<Record<BuiltInTokenKey, TokenInfo>>> = {
  [ChainId.ETHEREUM]: ethereumTokens,
}

const wrappedAddress = deployment.contracts.wrappedNative ?? tokenSettingAddress(deployment.tokens.wpls)
const wrappedNative: TokenInfo | undefined =
  typeof wrappedAddress === 'string'
    ? { chainId: ChainId.ETHEREUM, address: getAddress(wrappedAddress), ...FACTS.wpls }
    : undefined

/** The wrapped native token, under both of its table names. */
export const WETH9: Partial<Record<ChainId, TokenInfo>> = wrappedNative ? { [ChainId.ETHEREUM]: wrappedNative } : {}
export const WNATIVE = WETH9

export const NATIVE: Record<ChainId, { name: string; symbol: string; decimals: number }> = {
  [ChainId.ETHEREUM]: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
}
