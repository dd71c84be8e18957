/** Indexer answers of one pool and one token, as text the way the indexer sends them; override what a case needs. */
export const TOKEN_A = '0x000000000000000000000000000000000000000a'
export const TOKEN_B = '0x000000000000000000000000000000000000000b'
export const POOL = '0x00000000000000000000000000000000000000aa'

export const poolToken = (id: string, symbol: string, derivedETH = '1') => ({ id, symbol, name: `${symbol} Token`, decimals: '18', derivedETH })

export function rawPool(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    id: POOL,
    feeTier: '2500',
    liquidity: '1000000',
    sqrtPrice: '79228162514264337593543950336',
    tick: '0',
    token0: poolToken(TOKEN_A, 'AAA', '2'),
    token1: poolToken(TOKEN_B, 'BBB', '0.5'),
    token0Price: '1',
    token1Price: '1',
    volumeUSD: '1000',
    volumeToken0: '400',
    volumeToken1: '800',
    txCount: '10',
    totalValueLockedToken0: '100',
    totalValueLockedToken1: '200',
    totalValueLockedUSD: '300',
    feesUSD: '3',
    protocolFeesUSD: '1',
    ...overrides,
  }
}

export function rawToken(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    id: TOKEN_A,
    symbol: 'AAA',
    name: 'AAA Token',
    decimals: '18',
    derivedETH: '2',
    volumeUSD: '1000',
    volume: '500',
    txCount: '40',
    totalValueLocked: '70',
    feesUSD: '9',
    totalValueLockedUSD: '140',
    ...overrides,
  }
}
