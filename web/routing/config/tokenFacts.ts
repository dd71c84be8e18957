/**
 * Symbol, name and decimals of the tokens a deployment may name by key. The
 * deployment gives their addresses (and may repeat these facts); the page's
 * token table and route finding both read this one table.
 */
export interface TokenFacts {
  symbol: string
  name: string
  decimals: number
}

export type BuiltInTokenKey = 'dtoken' | 'gtoken' | 'wpls' | 'weth' | 'usdc' | 'usdt' | 'dai' | 'wbtc' | 'pwbtc' | 'btc' | 'hex' | 'hord' | 'groyp' | 'pepe'

export const BUILT_IN_TOKEN_FACTS: Record<BuiltInTokenKey, TokenFacts> = {
  dtoken: { symbol: 'DEX', name: 'DEX', decimals: 18 },
  gtoken: { symbol: 'ZOQ', name: 'Zovel', decimals: 18 },
  wpls: { symbol: 'WPLS', name: 'Wrapped Pulse', decimals: 18 },
  weth: { symbol: 'WETH', name: 'Wrapped Ether from Ethereum', decimals: 18 },
  usdc: { symbol: 'USDC', name: 'USD Coin from Ethereum', decimals: 6 },
  usdt: { symbol: 'USDT', name: 'Tether USD from Ethereum', decimals: 6 },
  dai: { symbol: 'DAI', name: 'Dai Stablecoin from Ethereum', decimals: 18 },
  wbtc: { symbol: 'WBTC', name: 'Wrapped BTC from Ethereum', decimals: 8 },
  pwbtc: { symbol: 'PWBTC', name: 'Wrapped BTC', decimals: 8 },
  btc: { symbol: '₿', name: 'Bitcoin', decimals: 8 },
  hex: { symbol: 'HEX', name: 'HEX', decimals: 8 },
  hord: { symbol: 'HORD', name: 'Hard Drive', decimals: 9 },
  groyp: { symbol: 'GROYPER', name: 'Groyper', decimals: 18 },
  pepe: { symbol: 'PEPE', name: 'Pepe', decimals: 18 },
}

export function isBuiltInTokenKey(key: string): key is BuiltInTokenKey {
  return Object.prototype.hasOwnProperty.call(BUILT_IN_TOKEN_FACTS, key)
}
