import type { Currency, FeeAmount, Pair, Token } from '../../exchange'
import { PoolCache, type CachedPool } from './poolCache'
import { PoolState, derivePairState, derivePoolState, type ReadState } from './lookupState'
import { pairFromReserves } from './pairFromReserves'

export type PoolKey = [Currency | undefined | null, Currency | undefined | null, FeeAmount | undefined]
export type PoolTokens = [Token, Token, FeeAmount]
export type PairKind = 'v1' | 'v2'

/** The wrapped tokens of a lookup, or nothing when a member is missing, the two are one token or they live on different chains. */
export function lookupTokens(currencyA: Currency | undefined | null, currencyB: Currency | undefined | null): [Token, Token] | undefined {
  const tokenA = currencyA?.wrapped
  const tokenB = currencyB?.wrapped
  if (!tokenA || !tokenB || tokenA.chainId !== tokenB.chainId || tokenA.equals(tokenB)) return undefined
  return tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
}

export function poolLookupTokens([currencyA, currencyB, fee]: PoolKey): PoolTokens | undefined {
  const tokens = lookupTokens(currencyA, currencyB)
  return tokens && fee ? [tokens[0], tokens[1], fee] : undefined
}

/** The pool address through the cache, or nothing (logged) when the deployment cannot form it. */
export function poolAddressOf(tokens: PoolTokens | undefined, deployer: string | undefined, initCodeHash?: string): `0x${string}` | undefined {
  if (!tokens || !deployer) return undefined
  try {
    return PoolCache.getPoolAddress(deployer, tokens[0], tokens[1], tokens[2], initCodeHash)
  } catch (error) {
    console.error('Could not derive the pool address', error)
    return undefined
  }
}

/** The members of a decoded `slot0` answer that a pool is built from. */
interface Slot0 {
  sqrtPriceX96: bigint
  tick: number
  feeProtocol: number
}

function slot0Of(result: unknown): Slot0 | null | undefined {
  if (result == null) return result as null | undefined
  const [sqrtPriceX96, tick, , , , feeProtocol] = result as readonly [bigint, number, number, number, number, number, boolean]
  return { sqrtPriceX96, tick, feeProtocol }
}

/** One entry of `usePools` from its two reads. */
export function poolLookupResult(
  tokens: PoolTokens | undefined,
  address: string | undefined,
  slot0: ReadState<unknown>,
  liquidity: ReadState<unknown>,
): [PoolState, CachedPool | null] {
  if (!tokens) return [PoolState.INVALID, null]
  return derivePoolState(address, { ...slot0, result: slot0Of(slot0.result) }, liquidity as ReadState<bigint>, (s, l) =>
    PoolCache.getPool(tokens[0], tokens[1], tokens[2], s.sqrtPriceX96, l, s.tick, s.feeProtocol),
  )
}

/** One entry of `usePairs` from its `getReserves` read. */
export function pairLookupResult(tokens: [Token, Token] | undefined, reserves: ReadState<unknown>, kind: PairKind): [PoolState, Pair | null] {
  return derivePairState({ tokenA: tokens?.[0], tokenB: tokens?.[1] }, reserves, (r) =>
    pairFromReserves(tokens![0], tokens![1], r as readonly [bigint, bigint, number], kind),
  )
}
