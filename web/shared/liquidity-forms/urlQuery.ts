/**
 * Sets or drops query keys of the current address without a navigation (empty values drop
 * their key); other keys and repeated values stay as they are.
 */
export function replaceQueryValues(values: Record<string, string | undefined>): void {
  if (typeof window === 'undefined') return
  const url = new URL(window.location.href)
  for (const [key, value] of Object.entries(values)) {
    if (value === undefined) continue
    if (value === '') url.searchParams.delete(key)
    else url.searchParams.set(key, value)
  }
  window.history.replaceState(window.history.state, '', url.toString())
}

/** Replaces the repeated `currency` values (and drops the rest of the query but the chain) without a navigation. */
export function currencyQueryUrl(pathname: string, currencies: string[], search = typeof window === 'undefined' ? '' : window.location.search): string {
  const previous = new URLSearchParams(search)
  const next = new URLSearchParams()
  for (const id of currencies) next.append('currency', id)
  const chain = previous.get('chain')
  if (chain) next.set('chain', chain)
  const text = next.toString()
  return text ? `${pathname}?${text}` : pathname
}
