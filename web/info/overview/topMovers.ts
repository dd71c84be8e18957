import type { TokenData } from '../data'

export const TOP_MOVERS = 20

/** Tokens with the largest 24-hour price moves, either way; only tokens that exist and are not hidden. */
export function topMovers(tokens: readonly TokenData[], isHidden: (address: string) => boolean): TokenData[] {
  return tokens
    .filter((t) => t.exists && !isHidden(t.address))
    .sort((a, b) => Math.abs(b.priceUSDChange) - Math.abs(a.priceUSDChange))
    .slice(0, TOP_MOVERS)
}
