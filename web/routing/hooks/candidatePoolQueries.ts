import type { Currency } from '../../exchange'
import { getRoutingClient } from '../chain/readClient'
import { getV2CandidatePools } from '../candidates/v2CandidatePools'
import { getStableCandidatePools, getV3CandidatePools } from '../candidates/v3CandidatePools'
import { ensureRoutingConfigured } from '../config/deployment'

const REFRESH_MS = 20_000

/** symbolA_symbolB_chainId with the symbols in token order. */
export function candidatePoolKey(currencyA?: Currency, currencyB?: Currency): string | undefined {
  if (!currencyA || !currencyB) return undefined
  const [a, b] = currencyA.wrapped.sortsBefore(currencyB.wrapped) ? [currencyA, currencyB] : [currencyB, currencyA]
  return `${a.symbol}_${b.symbol}_${currencyA.chainId}`
}

function enabledFor(currencyA?: Currency, currencyB?: Currency): boolean {
  return Boolean(currencyA && currencyB && !currencyA.wrapped.equals(currencyB.wrapped))
}

function client(currency: Currency) {
  ensureRoutingConfigured()
  return getRoutingClient(currency.chainId)
}

/** The three cached candidate queries: one place owns their keys, refresh and retries. */
export function v3CandidatePoolsQuery(currencyA?: Currency, currencyB?: Currency, blockNumber?: bigint) {
  return {
    queryKey: ['v3_candidate_pools', candidatePoolKey(currencyA, currencyB)],
    queryFn: () => getV3CandidatePools({ currencyA, currencyB, client: client(currencyA!), blockNumber }),
    enabled: enabledFor(currencyA, currencyB),
    refetchInterval: REFRESH_MS,
    staleTime: REFRESH_MS,
    retry: 2,
    refetchOnWindowFocus: false,
  }
}

export function v2CandidatePoolsQuery(currencyA?: Currency, currencyB?: Currency, blockNumber?: bigint) {
  return {
    queryKey: ['V2_Candidate_Pools', candidatePoolKey(currencyA, currencyB)],
    queryFn: () => getV2CandidatePools({ currencyA, currencyB, client: client(currencyA!), blockNumber }),
    enabled: enabledFor(currencyA, currencyB),
    refetchInterval: REFRESH_MS,
    retry: 3,
    refetchOnWindowFocus: false,
  }
}

export function stableCandidatePoolsQuery(currencyA?: Currency, currencyB?: Currency, blockNumber?: bigint) {
  return {
    queryKey: ['Stable', 'pools', candidatePoolKey(currencyA, currencyB)],
    queryFn: () => getStableCandidatePools({ currencyA, currencyB, client: client(currencyA!), blockNumber }),
    enabled: enabledFor(currencyA, currencyB) && blockNumber !== undefined,
    refetchInterval: REFRESH_MS,
    refetchOnWindowFocus: false,
  }
}
