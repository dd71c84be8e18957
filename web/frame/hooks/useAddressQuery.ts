import { useRouter } from 'next/router'
import type { ParsedUrlQuery } from 'querystring'
import { useMemo } from 'react'

/** A search string's query the way the router gives it: a repeated name maps to all its values, in order. */
export function queryFromSearch(search: string): ParsedUrlQuery {
  const query: ParsedUrlQuery = {}
  for (const [name, value] of new URLSearchParams(search)) {
    const seen = query[name]
    query[name] = seen === undefined ? value : Array.isArray(seen) ? [...seen, value] : [seen, value]
  }
  return query
}

/**
 * The page's query, already on its first render in the browser. The router of
 * an exported page reports an empty query, not ready, until it has replaced
 * its route after hydration, which lands only after the page's first render
 * and its effects; the address names the query from the start, so reads that
 * hang on it (a pool, a pair, a position) need not wait for the router. On the
 * server (the export) nothing is known, as before.
 */
export function useAddressQuery(): { query: ParsedUrlQuery; isReady: boolean } {
  const router = useRouter()
  const early = useMemo(() => (!router.isReady && typeof window !== 'undefined' ? queryFromSearch(window.location.search) : undefined), [router.isReady])
  if (router.isReady) return { query: router.query, isReady: true }
  return early ? { query: early, isReady: true } : { query: {}, isReady: false }
}
