import { nativeOnChain, type NativeCurrencyInfo } from './native'
import { WNATIVE } from './tokens'
import { ChainId } from './chainId'

interface TokenLike {
  chainId: number
  address: string
}

/** Shows a pair or position member as the native currency when it is the wrapped native token. */
export function unwrappedToken<T extends TokenLike>(token: T): T | NativeCurrencyInfo {
  const wrapped = WNATIVE[token.chainId as ChainId]
  if (wrapped && wrapped.chainId === token.chainId && wrapped.address.toLowerCase() === token.address.toLowerCase()) {
    return nativeOnChain(token.chainId as ChainId)
  }
  return token
}
