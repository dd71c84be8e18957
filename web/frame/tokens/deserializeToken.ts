import { Token } from '../../exchange'
import type { SerializedToken } from '../state/user'
import { WrappedTokenInfo, type TokenAddressMap } from '../lists/tokenMap'

/** A stored token back as an object: list tokens keep their logo (missing texts read "Unknown"). */
export function deserializeToken(t: SerializedToken): Token {
  if (t.logoURI) return new WrappedTokenInfo({ ...t, symbol: t.symbol || 'Unknown', name: t.name || 'Unknown' })
  return new Token(t.chainId, t.address, t.decimals, t.symbol, t.name, t.projectLink)
}

export function serializeToken(token: Token & { logoURI?: string }): SerializedToken {
  const base: SerializedToken = {
    address: token.address,
    chainId: token.chainId,
    decimals: token.decimals,
    symbol: token.symbol,
    name: token.name,
    projectLink: token.projectLink,
  }
  return token.logoURI ? { ...base, logoURI: token.logoURI } : base
}

export function isTokenOnList(map: TokenAddressMap, currency: { isNative?: boolean; chainId: number; address?: string } | undefined): boolean {
  if (!currency) return false
  if (currency.isNative) return true
  return Boolean(currency.address && map[currency.chainId]?.[currency.address])
}
