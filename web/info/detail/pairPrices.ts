import { formatAmount, type PoolData } from '../data'

/** The two price lines of a pair page; prices close to each other get the enhanced precision. */
export function pairPriceTexts(pool: Pick<PoolData, 'token0' | 'token1' | 'token0Price' | 'token1Price'>): [string, string] {
  const enhanced = Math.abs(pool.token0Price - pool.token1Price) < 1
  const format = (value: number) => formatAmount(value, { notation: 'standard', displayThreshold: 0.001, tokenPrecision: enhanced ? 'enhanced' : 'normal' })
  return [
    `1 ${pool.token0.symbol} =  ${format(pool.token1Price)} ${pool.token1.symbol}`,
    `1 ${pool.token1.symbol} =  ${format(pool.token0Price)} ${pool.token0.symbol}`,
  ]
}
