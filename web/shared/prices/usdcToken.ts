import { ERC20Token } from '../../exchange'
import { TOKENS, WNATIVE } from '../../frame/chains/tokens'
import type { ChainId } from '../../frame/chains/chainId'

const cache = new Map<number, { usdc?: ERC20Token; wrappedNative?: ERC20Token }>()

function tokenOf(info: { chainId: number; address: `0x${string}`; decimals: number; symbol: string; name: string } | undefined) {
  return info ? new ERC20Token(info.chainId, info.address, info.decimals, info.symbol, info.name) : undefined
}

/** The chain's USDC and wrapped native token as exchange tokens; missing where the deployment has none. */
export function priceTokens(chainId: number | undefined): { usdc?: ERC20Token; wrappedNative?: ERC20Token } {
  if (chainId === undefined) return {}
  let found = cache.get(chainId)
  if (!found) {
    found = { usdc: tokenOf(TOKENS[chainId as ChainId]?.usdc), wrappedNative: tokenOf(WNATIVE[chainId as ChainId]) }
    cache.set(chainId, found)
  }
  return found
}
