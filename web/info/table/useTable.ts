import { useEffect, useMemo, useState } from 'react'
import { nextSort, pageCount, pageRows, sortRows, type SortState } from './tableState'

/** Sorting and paging of one table's rows; changing the sort field returns to page 1 when asked. */
export function useTable<T, F extends string>(
  rows: readonly T[],
  initial: SortState<F>,
  value: (row: T, field: F) => number | string | undefined,
  resetPageOnSort = true,
) {
  const [sort, setSort] = useState(initial)
  const [page, setPage] = useState(1)
  const sorted = useMemo(() => sortRows(rows, (row) => value(row, sort.field), sort.direction), [rows, sort, value])
  const pages = pageCount(sorted.length)
  // a shorter list (new data or a filter) must not leave the pager past its end
  useEffect(() => {
    if (page > Math.max(pages, 1)) setPage(Math.max(pages, 1))
  }, [page, pages])
  return {
    sort,
    page: pages === 0 ? 0 : page,
    pages,
    shown: pageRows(sorted, Math.max(page, 1)),
    setPage,
    sortBy: (field: F) => {
      setSort((s) => nextSort(s, field))
      if (resetPageOnSort) setPage(1)
    },
  }
}
