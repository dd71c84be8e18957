import { getAddress, isAddress } from 'viem'
import type { Currency, Token } from '../../exchange'

/** Stands for the native currency where an address is required. */
export const NATIVE_PSEUDO_ADDRESS = '0xEeeeeEeeeEeEeeEeEeEeeEEEeeeeEeeeeeeeEEeE'

/** The URL id of a currency: the native symbol in upper case, or the token's address. */
export function currencyId(currency: Currency): string {
  if (currency?.isNative) return (currency.symbol ?? '').toUpperCase()
  if (currency?.isToken) return (currency as Token).address
  throw new Error('invalid currency')
}

export type ParsedCurrencyId = { kind: 'native' } | { kind: 'token'; address: `0x${string}` }

/**
 * What an id from a URL names: the native currency (its symbol in any case,
 * or the pseudo-address), a token by its checksummed address, or nothing.
 */
export function parseCurrencyId(id: string | null | undefined, nativeSymbol: string): ParsedCurrencyId | null {
  if (typeof id !== 'string' || id === '') return null
  if (id.toUpperCase() === nativeSymbol.toUpperCase()) return { kind: 'native' }
  if (!isAddress(id, { strict: false })) return null
  if (id.toLowerCase() === NATIVE_PSEUDO_ADDRESS.toLowerCase()) return { kind: 'native' }
  return { kind: 'token', address: getAddress(id) }
}

/** The name an unknown but valid address is shown under until its token is read. */
export function placeholderTokenSymbol(address: string): string {
  return `TOKEN-${getAddress(address).slice(0, 8)}`
}
