import { CurrencyAmount, Pair, type Token } from '../../exchange'

/** A classic pair from its `getReserves` answer: reserve0 belongs to the token that sorts first. */
export function pairFromReserves(tokenA: Token, tokenB: Token, reserves: readonly [bigint, bigint, ...unknown[]], kind: 'v1' | 'v2' = 'v2'): Pair {
  const [token0, token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  return new Pair(CurrencyAmount.fromRawAmount(token0, reserves[0]), CurrencyAmount.fromRawAmount(token1, reserves[1]), kind === 'v1')
}
