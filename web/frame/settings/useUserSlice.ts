import { useCallback, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { getPairAddress, Token } from '../../exchange'
import { BASES_TO_TRACK_LIQUIDITY_FOR, PINNED_PAIRS } from '../chains/bases'
import type { ChainId } from '../chains/chainId'
import type { TokenInfo } from '../chains/tokens'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import {
  addSerializedPair,
  effectiveStakedOnly,
  updateUserFarmStakedOnly,
  updateUserSlippageTolerance,
  type FarmStakedOnly,
  type UserState,
} from '../state/user'
import { deserializeToken, serializeToken } from '../tokens/deserializeToken'
import { useOfficialsAndUserAddedTokens } from '../tokens/hooks'

type State = { user: UserState }

export function useUserSlippageTolerance(): [number, (bps: number) => void] {
  const dispatch = useDispatch()
  const value = useSelector((s: State) => s.user.userSlippageTolerance)
  return [value, useCallback((bps: number) => dispatch(updateUserSlippageTolerance({ userSlippageTolerance: bps })), [dispatch])]
}

export function usePairAdder() {
  const dispatch = useDispatch()
  return useCallback(
    (pair: { token0: Token; token1: Token }) =>
      dispatch(addSerializedPair({ serializedPair: { token0: serializeToken(pair.token0), token1: serializeToken(pair.token1) } })),
    [dispatch],
  )
}

export function useUserFarmStakedOnly(isActive: boolean): [boolean, (v: FarmStakedOnly) => void] {
  const dispatch = useDispatch()
  const stored = useSelector((s: State) => s.user.userFarmStakedOnly)
  return [effectiveStakedOnly(stored, isActive), useCallback((v: FarmStakedOnly) => dispatch(updateUserFarmStakedOnly({ userFarmStakedOnly: v })), [dispatch])]
}

export function toLiquidityToken([tokenA, tokenB]: [Token, Token], version: 'v1' | 'v2'): Token {
  const isV2 = version === 'v2'
  return new Token(tokenA.chainId, getPairAddress(tokenA, tokenB, isV2), 18, isV2 ? 'DLP' : 'DLP555', isV2 ? 'Velkor LP' : 'vlkr LP')
}

const asToken = (t: TokenInfo) => new Token(t.chainId, t.address, t.decimals, t.symbol, t.name)

/** Orders two tokens by lower-cased address; pairs of one token are dropped. */
function sortedPair(a: Token, b: Token): [Token, Token] | undefined {
  const la = a.address.toLowerCase()
  const lb = b.address.toLowerCase()
  if (la === lb) return undefined
  return la < lb ? [a, b] : [b, a]
}

/**
 * The classic pairs whose balances the positions page checks: stored pairs,
 * every official or imported token with each tracked base, the pinned pairs
 * and the farm pairs; duplicates removed keeping the first.
 */
export function trackedPairs(
  stored: [Token, Token][],
  tokens: Token[],
  bases: Token[],
  pinned: [Token, Token][],
  farmPairs: [Token, Token][],
): [Token, Token][] {
  const combos: [Token, Token][] = []
  for (const t of tokens) for (const b of bases) combos.push([t, b])
  const seen = new Set<string>()
  const out: [Token, Token][] = []
  for (const [a, b] of [...stored, ...combos, ...pinned, ...farmPairs]) {
    const pair = sortedPair(a, b)
    if (!pair) continue
    const key = `${pair[0].address.toLowerCase()}:${pair[1].address.toLowerCase()}`
    if (seen.has(key)) continue
    seen.add(key)
    out.push(pair)
  }
  return out
}

export function useTrackedTokenPairs(farmPairs: [Token, Token][] = []): [Token, Token][] {
  const { chainId } = useActiveChainId()
  const tokens = useOfficialsAndUserAddedTokens()
  const storedPairs = useSelector((s: State) => s.user.pairs?.[chainId])
  return useMemo(() => {
    const stored = Object.values(storedPairs ?? {}).map((p) => [deserializeToken(p.token0), deserializeToken(p.token1)] as [Token, Token])
    const bases = (BASES_TO_TRACK_LIQUIDITY_FOR[chainId as ChainId] ?? []).map(asToken)
    const pinned = (PINNED_PAIRS[chainId as ChainId] ?? []).map(([a, b]) => [asToken(a), asToken(b)] as [Token, Token])
    return trackedPairs(stored, Object.values(tokens), bases, pinned, farmPairs)
  }, [storedPairs, tokens, chainId, farmPairs])
}
