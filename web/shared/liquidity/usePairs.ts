import { useMemo } from 'react'
import { getPairAddress, type Currency, type Pair, type Token } from '../../exchange'
import { pairAbi } from '../../frame/contracts/abis'
import { useMultipleContractSingleData } from '../../frame/multicall/hooks'
import type { PoolState } from './lookupState'
import { lookupTokens, pairLookupResult, type PairKind } from './poolLookups'

function pairAddress(tokens: [Token, Token] | undefined, kind: PairKind): `0x${string}` | undefined {
  if (!tokens) return undefined
  try {
    return getPairAddress(tokens[0], tokens[1], kind === 'v2')
  } catch (error) {
    // a deployment without this pair kind's factory or init-code hash
    console.error('Could not derive the pair address', error)
    return undefined
  }
}

/** Classic pairs of the kind ("v2" unless told) for each currency pair, their reserves read on chain in one batch. */
export function usePairs(currencies: [Currency | undefined | null, Currency | undefined | null][], kind: PairKind = 'v2'): [PoolState, Pair | null][] {
  const tokens = useMemo(() => currencies.map(([a, b]) => lookupTokens(a, b)), [currencies])
  const addresses = useMemo(() => tokens.map((t) => pairAddress(t, kind)), [tokens, kind])
  const reserves = useMultipleContractSingleData(pairAbi, addresses, 'getReserves')
  return useMemo(() => tokens.map((t, i) => pairLookupResult(t, reserves[i], kind)), [tokens, reserves, kind])
}

/** The one-pair form of `usePairs`. */
export function usePair(currencyA: Currency | undefined | null, currencyB: Currency | undefined | null, kind: PairKind = 'v2'): [PoolState, Pair | null] {
  const list = useMemo<[Currency | undefined | null, Currency | undefined | null][]>(() => [[currencyA, currencyB]], [currencyA, currencyB])
  return usePairs(list, kind)[0]
}
