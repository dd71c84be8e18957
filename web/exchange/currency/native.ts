import { getChainSettings, onChainSettingsChange } from '../chainSettings'
import { invariant } from '../errors'
import { BaseCurrency, Currency } from './baseCurrency'
import { ERC20Token } from './erc20Token'
import type { Token } from './token'

/** The chain's own coin; it has no address, so pools hold its wrapped token instead. */
export class Native extends BaseCurrency {
  public readonly isNative = true as const
  public readonly isToken = false as const

  private static cache = new Map<number, Native>()
  private static wrappedCache = new Map<number, Token>()

  public constructor({ chainId, decimals, name, symbol }: { chainId: number; decimals: number; name: string; symbol: string }) {
    super(chainId, decimals, symbol, name)
  }

  public static onChain(chainId: number): Native {
    let native = Native.cache.get(chainId)
    if (!native) {
      const settings = getChainSettings(chainId)
      invariant(settings, 'NATIVE_CURRENCY')
      native = new Native({ chainId, ...settings.nativeCurrency })
      Native.cache.set(chainId, native)
    }
    return native
  }

  public static clearCaches(): void {
    Native.cache.clear()
    Native.wrappedCache.clear()
  }

  public get wrapped(): Token {
    let token = Native.wrappedCache.get(this.chainId)
    if (!token) {
      const wrapped = getChainSettings(this.chainId)?.wrappedNative
      invariant(wrapped, 'WRAPPED')
      token = new ERC20Token(this.chainId, wrapped.address, wrapped.decimals, wrapped.symbol, wrapped.name, wrapped.projectLink)
      Native.wrappedCache.set(this.chainId, token)
    }
    return token
  }

  public equals(other: Currency): boolean {
    return other.isNative && other.chainId === this.chainId
  }
}

onChainSettingsChange(() => Native.clearCaches())
