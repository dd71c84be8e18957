import type { Currency, CurrencyAmount } from '../../exchange'
import { requireRoutingSettings } from '../../routing/config/settings'
import { loadPageRouting } from './loadPageRouting'
import { pageRoutingClient } from './pageRoutingClient'

// Query options of route finding's reads on the page: one factory per
// resource owns its key, refresh and retries; the hooks only add `enabled`.

const REFRESH_MS = 20_000
const BLOCK_POLL_MS = 10_000
const V1_QUOTE_STALE_MS = 10_000

/** symbolA_symbolB_chainId with the symbols in token order. */
export function candidatePoolKey(currencyA?: Currency, currencyB?: Currency): string | undefined {
  // one token on both sides (the native currency and its wrapped token) is no pair, and cannot be ordered
  if (!currencyA || !currencyB || currencyA.wrapped.equals(currencyB.wrapped)) return undefined
  const [a, b] = currencyA.wrapped.sortsBefore(currencyB.wrapped) ? [currencyA, currencyB] : [currencyB, currencyA]
  return `${a.symbol}_${b.symbol}_${currencyA.chainId}`
}

function enabledFor(currencyA?: Currency, currencyB?: Currency): boolean {
  return Boolean(currencyA && currencyB && !currencyA.wrapped.equals(currencyB.wrapped))
}

export function v3CandidatePoolsQuery(currencyA?: Currency, currencyB?: Currency, blockNumber?: bigint) {
  return {
    queryKey: ['v3_candidate_pools', candidatePoolKey(currencyA, currencyB)],
    queryFn: async () => (await loadPageRouting()).getV3CandidatePools({ currencyA, currencyB, client: pageRoutingClient(currencyA!.chainId), blockNumber }),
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
    queryFn: async () => (await loadPageRouting()).getV2CandidatePools({ currencyA, currencyB, client: pageRoutingClient(currencyA!.chainId), blockNumber }),
    enabled: enabledFor(currencyA, currencyB),
    refetchInterval: REFRESH_MS,
    retry: 3,
    refetchOnWindowFocus: false,
  }
}

export function stableCandidatePoolsQuery(currencyA?: Currency, currencyB?: Currency, blockNumber?: bigint) {
  return {
    queryKey: ['Stable', 'pools', candidatePoolKey(currencyA, currencyB)],
    queryFn: async () =>
      (await loadPageRouting()).getStableCandidatePools({ currencyA, currencyB, client: pageRoutingClient(currencyA!.chainId), blockNumber }),
    enabled: enabledFor(currencyA, currencyB) && blockNumber !== undefined,
    refetchInterval: REFRESH_MS,
    refetchOnWindowFocus: false,
  }
}

/** The chain's latest block as route finding sees it, shared by every trade hook. */
export function routingBlockNumberQuery(chainId: number | undefined) {
  return {
    queryKey: ['routing', 'blockNumber', chainId],
    queryFn: () => pageRoutingClient(chainId!).getBlockNumber(),
    enabled: chainId !== undefined,
    refetchInterval: BLOCK_POLL_MS,
    refetchOnWindowFocus: false,
  }
}

/** A one-hop quote through the V1 pair; null where the deployment has no V1 factory. */
export function v1QuoteQuery(amount: CurrencyAmount<Currency> | undefined, outputCurrency: Currency | undefined, chainId: number | undefined) {
  return {
    queryKey: ['v1Quote', amount?.currency.wrapped.address, outputCurrency?.wrapped.address, amount?.quotient.toString(), chainId],
    queryFn: async () => {
      if (chainId === undefined) return null
      const { v1Factory } = requireRoutingSettings(chainId)
      if (!v1Factory) return null
      return (await loadPageRouting()).fetchV1Quote(pageRoutingClient(chainId), v1Factory, amount!, outputCurrency!)
    },
    enabled: Boolean(amount && outputCurrency && chainId !== undefined && amount.quotient > 0n),
    staleTime: V1_QUOTE_STALE_MS,
    retry: false,
  }
}
