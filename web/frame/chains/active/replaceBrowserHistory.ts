/** Sets (or, for an empty value, removes) a query key and replaces the current history entry. */
export function replaceBrowserHistory(key: string, value?: string | number | null) {
  if (typeof window === 'undefined') return
  const url = new URL(window.location.href)
  if (value === undefined || value === null || value === '') url.searchParams.delete(key)
  else url.searchParams.set(key, String(value))
  window.history.replaceState({ ...window.history.state, as: url.pathname + url.search, url: url.pathname + url.search }, '', url)
}
