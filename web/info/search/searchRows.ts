export const INITIAL_ROWS = 3
export const MORE_ROWS = 5

/** Results ordered by 24-hour volume, highest first. */
export const byVolume = <T extends { volumeUSD: number }>(rows: readonly T[]): T[] => [...rows].sort((a, b) => b.volumeUSD - a.volumeUSD)

/** What a result section shows in place of rows: a hint for short queries, "No results", or nothing. */
export function sectionMessage(query: string, loading: boolean, error: boolean, count: number): string | undefined {
  if (error) return 'Error occurred, please try again'
  if (query.length < 2) return 'Search liquidity pairs or tokens'
  if (!loading && count === 0) return 'No results'
  return undefined
}
