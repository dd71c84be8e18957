import { getAddress, isAddress } from 'viem'

export interface SearchableToken {
  address: string
  symbol?: string
  name?: string
}

function words(text: string): string[] {
  return text
    .toLowerCase()
    .split(/\s+/)
    .filter((w) => w.length > 0)
}

/** A valid address in checksummed form, else undefined. */
export function checksummed(text: string): string | undefined {
  return isAddress(text, { strict: false }) ? getAddress(text) : undefined
}

/**
 * Address queries match the address ignoring case; otherwise every query
 * word must start or end some word of the symbol or of the name.
 */
export function createFilterToken<T extends SearchableToken>(search: string): (token: T) => boolean {
  if (checksummed(search)) {
    const lower = search.toLowerCase()
    return (t) => t.address.toLowerCase() === lower
  }
  const queryWords = words(search)
  if (queryWords.length === 0) return () => true
  const matches = (text?: string) => {
    if (!text) return false
    const parts = words(text)
    return queryWords.every((q) => parts.some((p) => p.startsWith(q) || p.endsWith(q)))
  }
  return (t) => matches(t.symbol) || matches(t.name)
}

export function filterTokens<T extends SearchableToken>(tokens: T[], search: string): T[] {
  return tokens.filter(createFilterToken<T>(search))
}

/** Exact symbol or name first, then symbols that start with the query, then the rest (one-word queries only). */
export function sortByRelevance<T extends SearchableToken>(tokens: T[], search: string): T[] {
  const query = search.toLowerCase().trim()
  if (words(query).length > 1 || query === '') return tokens
  const exact: T[] = []
  const prefix: T[] = []
  const rest: T[] = []
  for (const t of tokens) {
    const symbol = t.symbol?.toLowerCase()
    if (symbol === query || t.name?.toLowerCase() === query) exact.push(t)
    else if (symbol?.startsWith(query)) prefix.push(t)
    else rest.push(t)
  }
  return [...exact, ...prefix, ...rest]
}

/** Larger balance first (any positive before none), then symbol ascending ignoring case. */
export function tokenComparator(balances: Record<string, bigint | undefined>) {
  return (a: SearchableToken, b: SearchableToken): number => {
    const ba = balances[a.address] ?? 0n
    const bb = balances[b.address] ?? 0n
    if (ba !== bb) return ba > bb ? -1 : 1
    const sa = a.symbol?.toLowerCase() ?? ''
    const sb = b.symbol?.toLowerCase() ?? ''
    return sa < sb ? -1 : sa > sb ? 1 : 0
  }
}

/** The search results in display order: relevance, then a stable sort by balance and symbol. */
export function searchTokens<T extends SearchableToken>(tokens: T[], search: string, balances: Record<string, bigint | undefined>): T[] {
  return sortByRelevance(filterTokens(tokens, search), search).slice().sort(tokenComparator(balances))
}

/** Tokens of inactive lists that match and are not in the registry; exact name/symbol first, at most 10. */
export function inactiveResults<T extends SearchableToken & { chainId: number }>(
  inactiveTokens: T[],
  search: string,
  chainId: number,
  registry: Record<string, unknown>,
  limit = 10,
): T[] {
  if (search.trim() === '') return []
  const filter = createFilterToken<T>(search)
  const seen = new Set<string>()
  const exact: T[] = []
  const rest: T[] = []
  const query = search.toLowerCase().trim()
  for (const t of inactiveTokens) {
    const key = t.address.toLowerCase()
    if (t.chainId !== chainId || seen.has(key) || registry[getAddress(t.address)] || !filter(t)) continue
    seen.add(key)
    if (t.name?.toLowerCase() === query || t.symbol?.toLowerCase() === query) exact.push(t)
    else rest.push(t)
  }
  return [...exact, ...rest].slice(0, limit)
}

/** Which currency Enter selects: the native one by symbol, else the first result when it is clear enough. */
export function enterSelection<T extends SearchableToken>(query: string, nativeSymbol: string, results: T[]): 'native' | T | undefined {
  const q = query.trim().toLowerCase()
  if (q === nativeSymbol.toLowerCase()) return 'native'
  if (results.length === 0) return undefined
  if (results[0].symbol?.toLowerCase() === q || results.length === 1) return results[0]
  return undefined
}

/** The row id of a list: "list-row-" and the URL with every full stop replaced by a hyphen. */
export function listRowId(url: string): string {
  return `list-row-${url.replace(/\./g, '-')}`
}
