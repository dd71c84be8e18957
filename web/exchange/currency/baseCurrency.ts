import { invariant } from '../errors'
import type { Token } from './token'

/** What natives and tokens share. */
export abstract class BaseCurrency {
  public abstract readonly isNative: boolean
  public abstract readonly isToken: boolean
  public readonly chainId: number
  public readonly decimals: number
  public readonly symbol?: string
  public readonly name?: string

  protected constructor(chainId: number, decimals: number, symbol?: string, name?: string) {
    invariant(Number.isSafeInteger(chainId), 'CHAIN_ID')
    invariant(Number.isInteger(decimals) && decimals >= 0 && decimals < 255, 'DECIMALS')
    this.chainId = chainId
    this.decimals = decimals
    this.symbol = symbol
    this.name = name
  }

  public abstract equals(other: Currency): boolean
  public abstract get wrapped(): Token
}

export type Currency = BaseCurrency
