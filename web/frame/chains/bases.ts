import { ChainId } from './chainId'
import { TOKENS, WNATIVE, type BuiltInTokenKey, type TokenInfo } from './tokens'

type Ref = BuiltInTokenKey | 'wrappedNative'

function pick(chainId: ChainId, refs: Ref[]): TokenInfo[] {
  // Tokens the deployment does not supply are skipped, keeping the order of the rest.
  return refs.map((ref) => (ref === 'wrappedNative' ? WNATIVE[chainId] : TOKENS[chainId][ref])).filter((t): t is TokenInfo => t !== undefined)
}

function pairs(chainId: ChainId, refs: [Ref, Ref][]): [TokenInfo, TokenInfo][] {
  return refs.map(([a, b]) => pick(chainId, [a, b])).filter((p): p is [TokenInfo, TokenInfo] => p.length === 2)
}

const E = ChainId.ETHEREUM

export const BASES_TO_CHECK_TRADES_AGAINST: Record<ChainId, TokenInfo[]> = {
  [E]: pick(E, ['dtoken', 'gtoken', 'usdc', 'dai', 'hex', 'weth', 'hord']),
}
export const BASES_TO_TRACK_LIQUIDITY_FOR: Record<ChainId, TokenInfo[]> = {
  [E]: pick(E, ['dai', 'usdc', 'dtoken', 'wrappedNative']),
}
export const PINNED_PAIRS: Record<ChainId, [TokenInfo, TokenInfo][]> = {
  [E]: pairs(E, [
    ['wrappedNative', 'dtoken'],
    ['usdc', 'wrappedNative'],
    ['dtoken', 'dai'],
  ]),
}
export const ROUTING_BASE_TOKENS: Record<ChainId, TokenInfo[]> = {
  [E]: pick(E, ['wrappedNative', 'dtoken', 'dai', 'usdc']),
}
export const ADDITIONAL_BASES: Record<ChainId, Record<string, TokenInfo[]>> = { [E]: {} }
export const CUSTOM_BASES: Record<ChainId, Record<string, TokenInfo[]>> = { [E]: {} }
