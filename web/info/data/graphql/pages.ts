/** A hostile endpoint that always answers full pages must not keep a page busy forever. */
export const MAX_PAGES = 100

/**
 * Reads `fetchPage(skip)` page after page until a page is shorter than `pageSize`
 * (or, with `untilEmpty`, until a page is empty).
 */
export async function readPages<T>(pageSize: number, fetchPage: (skip: number) => Promise<T[]>, untilEmpty = false): Promise<T[]> {
  const all: T[] = []
  for (let page = 0; page < MAX_PAGES; page++) {
    const items = await fetchPage(page * pageSize)
    all.push(...items)
    if (untilEmpty ? items.length === 0 : items.length < pageSize) break
  }
  return all
}
