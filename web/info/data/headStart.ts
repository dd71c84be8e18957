interface StartableQuery<T> {
  queryKey: readonly unknown[]
  queryFn: () => Promise<T>
}

/**
 * Requests sent before anything can use them: a page that knows its first figures starts
 * them while its scripts are still starting, and the first query that asks for the same key
 * takes the request under way instead of sending another. A taken request is forgotten, so
 * a later fetch of the key (after the cache dropped it) asks the network again.
 */
export function createHeadStart() {
  const pending = new Map<string, Promise<unknown>>()
  const keyOf = (query: StartableQuery<unknown>) => JSON.stringify(query.queryKey)
  return {
    start<T>(query: StartableQuery<T>): void {
      const key = keyOf(query)
      if (!pending.has(key)) pending.set(key, query.queryFn())
    },
    take<T>(query: StartableQuery<T>): Promise<T> {
      const key = keyOf(query)
      const started = pending.get(key) as Promise<T> | undefined
      if (!started) return query.queryFn()
      pending.delete(key)
      return started
    },
  }
}
