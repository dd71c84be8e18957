export const ROWS_PER_PAGE = 10

export type SortDirection = 'desc' | 'asc'

export interface SortState<F extends string> {
  field: F
  direction: SortDirection
}

/** A new field sorts descending; clicking the active field again reverses it. */
export function nextSort<F extends string>(state: SortState<F>, field: F): SortState<F> {
  if (state.field !== field) return { field, direction: 'desc' }
  return { field, direction: state.direction === 'desc' ? 'asc' : 'desc' }
}

/** Rows ordered by a field's value, higher first when descending; missing values go last either way. */
export function sortRows<T>(rows: readonly T[], value: (row: T) => number | string | undefined, direction: SortDirection): T[] {
  const sign = direction === 'desc' ? -1 : 1
  return [...rows].sort((a, b) => {
    const x = value(a)
    const y = value(b)
    if (x === undefined || y === undefined || (typeof x === 'number' && Number.isNaN(x)) || (typeof y === 'number' && Number.isNaN(y))) {
      const missingX = x === undefined || Number.isNaN(x as number)
      const missingY = y === undefined || Number.isNaN(y as number)
      return Number(missingX) - Number(missingY)
    }
    if (x === y) return 0
    return (x > y ? 1 : -1) * sign
  })
}

/** Whole pages plus one for a remainder; 0 when there are no rows. */
export const pageCount = (rows: number, perPage = ROWS_PER_PAGE) => Math.floor(rows / perPage) + (rows % perPage > 0 ? 1 : 0)

/** The rows of a page (pages count from 1). */
export const pageRows = <T>(rows: readonly T[], page: number, perPage = ROWS_PER_PAGE): T[] => rows.slice((page - 1) * perPage, page * perPage)
