import { getAddress } from 'viem'
import { deployment, tokenSettingAddress, type Address, type TokenSetting } from '../config/deployment'
import { nativeCurrencyOf } from '../../exchange/chainSettings'
import { BUILT_IN_TOKEN_FACTS, type BuiltInTokenKey } from '../../routing/config/tokenFacts'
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

export type { BuiltInTokenKey }

type TokenFacts = Omit<TokenInfo, 'chainId' | 'address'>

// The exchange token's project link is this deployment's own site.
const FACTS: Record<BuiltInTokenKey, TokenFacts> = {
  ...BUILT_IN_TOKEN_FACTS,
  dtoken: { ...BUILT_IN_TOKEN_FACTS.dtoken, projectLink: deployment.site.projectUrl },
  gtoken: { ...BUILT_IN_TOKEN_FACTS.gtoken, projectLink: 'ZOVEL' },
  wpls: { ...BUILT_IN_TOKEN_FACTS.wpls, projectLink: '' },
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
  typeof wrappedAddress === 'string' ? { chainId: ChainId.ETHEREUM, address: getAddress(wrappedAddress), ...FACTS.wpls } : undefined

/** The wrapped native token, under both of its table names. */
export const WETH9: Partial<Record<ChainId, TokenInfo>> = wrappedNative ? { [ChainId.ETHEREUM]: wrappedNative } : {}
export const WNATIVE = WETH9

export const NATIVE: Record<ChainId, { name: string; symbol: string; decimals: number }> = {
  [ChainId.ETHEREUM]: nativeCurrencyOf(ChainId.ETHEREUM)!,
}
