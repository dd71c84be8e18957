import { invariant } from '../errors'
import { BaseCurrency, Currency } from './baseCurrency'

export interface SerializedToken {
  address: string
  chainId: number
  decimals: number
  symbol?: string
  name?: string
  projectLink?: string
}

/** A token contract on one chain. */
export class Token extends BaseCurrency {
  public readonly isNative = false as const
  public readonly isToken = true as const
  public readonly address: `0x${string}`
  public readonly projectLink?: string
  private lowerAddress?: string

  public constructor(chainId: number, address: `0x${string}` | string, decimals: number, symbol?: string, name?: string, projectLink?: string) {
    super(chainId, decimals, symbol, name)
    this.address = address as `0x${string}`
    this.projectLink = projectLink
  }

  public equals(other: Currency): boolean {
    return other.isToken && this.chainId === other.chainId && this.address === (other as Token).address
  }

  /** Address order decides which token is token0 of a pool. */
  public sortsBefore(other: Token): boolean {
    invariant(this.chainId === other.chainId, 'CHAIN_IDS')
    const a = this.lowerCaseAddress
    const b = other.lowerCaseAddress
    invariant(a !== b, 'ADDRESSES')
    return a < b
  }

  public get lowerCaseAddress(): string {
    if (this.lowerAddress === undefined) this.lowerAddress = this.address.toLowerCase()
    return this.lowerAddress
  }

  public get wrapped(): Token {
    return this
  }

  public get serialize(): SerializedToken {
    return { address: this.address, chainId: this.chainId, decimals: this.decimals, symbol: this.symbol, name: this.name, projectLink: this.projectLink }
  }
}
