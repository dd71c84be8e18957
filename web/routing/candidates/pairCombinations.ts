import type { Currency, Token } from '../../exchange'
import { getRoutingSettings } from '../config/settings'

/** Per-token extra bases and custom-base restrictions: empty tables on the exchange's chain. */
export const ADDITIONAL_BASES: Record<number, Record<string, Token[]>> = {}
export const CUSTOM_BASES: Record<number, Record<string, Token[]>> = {}

/** The tokens a trade between A and B is checked against: the chain's bases plus either token's additional bases. */
export function getCheckAgainstBaseTokens(currencyA?: Currency, currencyB?: Currency): Token[] {
  const chainId = currencyA?.chainId
  if (!currencyA || !currencyB || chainId === undefined || chainId !== currencyB.chainId) return []
  const bases = getRoutingSettings(chainId)?.baseTokens ?? []
  const extraA = ADDITIONAL_BASES[chainId]?.[currencyA.wrapped.address] ?? []
  const extraB = ADDITIONAL_BASES[chainId]?.[currencyB.wrapped.address] ?? []
  return [...bases, ...extraA, ...extraB]
}

const memo = new Map<string, [Token, Token][]>()

function allowedByCustomBases(chainId: number, a: Token, b: Token): boolean {
  const customA = CUSTOM_BASES[chainId]?.[a.address]
  const customB = CUSTOM_BASES[chainId]?.[b.address]
  if (customA && !customA.some((base) => base.equals(b))) return false
  if (customB && !customB.some((base) => base.equals(a))) return false
  return true
}

/** Every token pair worth looking for pools on between A and B: direct, through one base, and base to base. */
export function getPairCombinations(currencyA?: Currency, currencyB?: Currency): [Token, Token][] {
  if (!currencyA || !currencyB || currencyA.chainId !== currencyB.chainId) return []
  const tokenA = currencyA.wrapped
  const tokenB = currencyB.wrapped
  const chainId = tokenA.chainId
  const [t0, t1] = tokenA.address.toLowerCase() < tokenB.address.toLowerCase() ? [tokenA, tokenB] : [tokenB, tokenA]
  const key = `${chainId}_${t0.address}_${t1.address}`
  const cached = memo.get(key)
  if (cached) return cached

  const bases = getCheckAgainstBaseTokens(currencyA, currencyB)
  const basePairs: [Token, Token][] = bases.flatMap((base) => bases.map((other) => [base, other] as [Token, Token]))
  const candidates: [Token | undefined, Token | undefined][] = [
    [tokenA, tokenB],
    ...bases.map((base) => [tokenA, base] as [Token, Token]),
    ...bases.map((base) => [tokenB, base] as [Token, Token]),
    ...basePairs,
  ]
  const result = candidates
    .filter((pair): pair is [Token, Token] => Boolean(pair[0] && pair[1]))
    .filter(([a, b]) => !a.equals(b))
    .filter(([a, b]) => allowedByCustomBases(chainId, a, b))
  memo.set(key, result)
  return result
}

/** Settings changed (tests, a new deployment): cached combinations may name old bases. */
export function clearPairCombinationCache(): void {
  memo.clear()
}
