import { ChainId } from './chainId'
import { NATIVE, WNATIVE, type TokenInfo } from './tokens'

/** The chain's native currency; `wrapped` is its wrapped token. */
export interface NativeCurrencyInfo {
  isNative: true
  chainId: ChainId
  name: string
  symbol: string
  decimals: number
  wrapped: TokenInfo | undefined
}

const cache = new Map<number, NativeCurrencyInfo>()

/** One instance per chain, created on first use. */
export function nativeOnChain(chainId: ChainId): NativeCurrencyInfo {
  let native = cache.get(chainId)
  if (!native) {
    native = { isNative: true, chainId, ...NATIVE[chainId], wrapped: WNATIVE[chainId] }
    cache.set(chainId, native)
  }
  return native
}
