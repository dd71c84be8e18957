import type { FarmSettings, FarmTokenKey } from '../farmTable'
import type { Address, FarmToken } from '../types'

const address = (n: number) => `0x${n.toString(16).padStart(40, '0')}` as Address

const FACTS: Record<FarmTokenKey, [string, number]> = {
  wpls: ['WPLS', 18],
  dtoken: ['DEX', 18],
  gtoken: ['ZOQ', 18],
  usdc: ['USDC', 6],
  pepe: ['PEPE', 18],
  weth: ['WETH', 18],
  hex: ['HEX', 8],
  groyp: ['GROYPER', 18],
  pwbtc: ['PWBTC', 8],
}

/** Built-in tokens at addresses 0x…a1, 0x…a2, … */
export const fixtureTokens = Object.fromEntries(
  (Object.keys(FACTS) as FarmTokenKey[]).map((key, i) => {
    const [symbol, decimals] = FACTS[key]
    return [key, { chainId: 369, address: address(0xa1 + i), decimals, symbol, name: symbol } satisfies FarmToken]
  }),
) as Record<FarmTokenKey, FarmToken>

export const MASTER = address(0xc0ffee)
export const ACCOUNT = address(0xbeef)

/** LP address of pid n is 0x…(0x100 + n). */
export const lpAddressOf = (pid: number) => address(0x100 + pid)

export const fixtureSettings: FarmSettings = {
  tokens: fixtureTokens,
  lpAddresses: Object.fromEntries(Array.from({ length: 13 }, (_, pid) => [pid, lpAddressOf(pid)])),
}
