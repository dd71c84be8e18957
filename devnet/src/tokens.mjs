// The exchange's built-in tokens as the devnet deploys them, keyed like the
// front end's token table, with the dollar price the seed gives each one.
// `wpls` is the wrapped-native contract itself, not a test token.

/** @typedef {{ key: string, symbol: string, name: string, decimals: number, usd: string }} TokenInfo */

/** @type {TokenInfo[]} in deployment order (changing it moves addresses). */
export const TOKENS = [
  { key: 'wpls', symbol: 'WPLS', name: 'Wrapped Pulse', decimals: 18, usd: '0.0001' },
  { key: 'dtoken', symbol: 'DEX', name: 'DEX', decimals: 18, usd: '0.01' },
  { key: 'gtoken', symbol: 'ZOQ', name: 'Zovel', decimals: 18, usd: '0.002' },
  { key: 'weth', symbol: 'WETH', name: 'Wrapped Ether from Ethereum', decimals: 18, usd: '3000' },
  { key: 'usdc', symbol: 'USDC', name: 'USD Coin from Ethereum', decimals: 6, usd: '1' },
  { key: 'usdt', symbol: 'USDT', name: 'Tether USD from Ethereum', decimals: 6, usd: '1' },
  { key: 'dai', symbol: 'DAI', name: 'Dai Stablecoin from Ethereum', decimals: 18, usd: '1' },
  { key: 'wbtc', symbol: 'WBTC', name: 'Wrapped BTC from Ethereum', decimals: 8, usd: '60000' },
  { key: 'pwbtc', symbol: 'PWBTC', name: 'Wrapped BTC', decimals: 8, usd: '60000' },
  { key: 'btc', symbol: '₿', name: 'Bitcoin', decimals: 8, usd: '60000' },
  { key: 'hex', symbol: 'HEX', name: 'HEX', decimals: 8, usd: '0.005' },
  { key: 'hord', symbol: 'HORD', name: 'Hard Drive', decimals: 9, usd: '0.5' },
  { key: 'groyp', symbol: 'GROYPER', name: 'Groyper', decimals: 18, usd: '0.0001' },
  { key: 'pepe', symbol: 'PEPE', name: 'Pepe', decimals: 18, usd: '0.00001' },
  // Not a built-in token: it answers name() and symbol() with bytes32.
  { key: 'bytes32token', symbol: 'B32', name: 'Bytes32 Token', decimals: 18, usd: '0.1', bytes32: true },
];

export const tokenInfo = (key) => {
  const info = TOKENS.find((t) => t.key === key);
  if (!info) throw new Error(`unknown token key ${key}`);
  return info;
};
