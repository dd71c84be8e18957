/** One listed pair of a burn program, as the dashboard shows it. */
export interface BurnRow {
  token0: string
  token1: string
  token0Symbol: string
  token1Symbol: string
  /** The burn contract's LP balance as decimal text (18 decimals). */
  balance: string
  priceUSD?: number
  change24h?: number
}

export const PAGE_SIZE = 20

/** The factory indexes of a page: newest first in reverse order, so page 1 shows the newest pairs. */
export function pageIndexes(page: number, pairCount: number, reverse: boolean): number[] {
  const start = (Math.max(1, Math.floor(page)) - 1) * PAGE_SIZE
  const end = Math.min(start + PAGE_SIZE, pairCount)
  const indexes: number[] = []
  for (let k = 0; k < end - start; k++) indexes.push(reverse ? pairCount - 1 - start - k : start + k)
  return indexes
}

export const rowKey = (row: Pick<BurnRow, 'token0' | 'token1'>) => `${row.token0}-${row.token1}`

/** Rows with LP tokens held, and matching the search (symbols joined by "/", any case) when one is typed. */
export function keptRows(rows: (BurnRow | null)[], search: string): BurnRow[] {
  const needle = search.trim().toLowerCase()
  return rows.filter((row): row is BurnRow => {
    if (!row || !(Number(row.balance) > 0)) return false
    return !needle || `${row.token0Symbol}/${row.token1Symbol}`.toLowerCase().includes(needle)
  })
}

export const rowWorth = (row: BurnRow) => (row.priceUSD ?? 0) * Number(row.balance)

/** The dollar worth of the selected rows still listed; a missing price counts 0. */
export function selectedWorth(rows: BurnRow[], selection: string[]): number {
  const chosen = new Set(selection)
  return rows.filter((row) => chosen.has(rowKey(row))).reduce((sum, row) => sum + rowWorth(row), 0)
}

/** The key's two token addresses, or none when the key is not two addresses joined by "-". */
export function splitRowKey(key: string): [string, string] | undefined {
  const parts = key.split('-')
  if (parts.length !== 2 || !parts.every((p) => /^0x[0-9a-fA-F]{40}$/.test(p))) return undefined
  return [parts[0], parts[1]]
}
