/**
 * Keys end with the block number so every block re-reads them; the previous
 * block's answer stays on screen meanwhile, but never one for another resource.
 */
export function keepPreviousBlock(key: readonly unknown[]) {
  const resource = JSON.stringify(key.slice(0, -1))
  return <T>(previous: T | undefined, previousQuery?: { queryKey: readonly unknown[] }) =>
    previousQuery && JSON.stringify(previousQuery.queryKey.slice(0, -1)) === resource ? previous : undefined
}
