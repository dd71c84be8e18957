/**
 * The page's two currency ids from the repeated `currency` query values:
 * defaults when there are none, currency A alone when there is one.
 */
export function currencyIdsFromQuery(
  values: string | string[] | null | undefined,
  defaults: { nativeSymbol: string; defaultTokenB: string | undefined },
): [string | undefined, string | undefined] {
  const list = (Array.isArray(values) ? values : values ? [values] : []).filter((v) => typeof v === 'string')
  if (list.length === 0) return [defaults.nativeSymbol, defaults.defaultTokenB]
  return [list[0], list[1]]
}

const same = (a: string | undefined, b: string | undefined) => a !== undefined && b !== undefined && a.toLowerCase() === b.toLowerCase()

/**
 * The `currency` values after choosing `selectedId` for one side while the
 * other side holds `otherId`. A choice that equals the other side, or the
 * native currency against its wrapped token (either way round), leaves the
 * chosen one alone.
 */
export function currencyValuesAfterSelect(args: {
  side: 'A' | 'B'
  selectedId: string
  otherId: string
  nativeSymbol: string
  wrappedNativeAddress: string | undefined
}): string[] {
  const { side, selectedId, otherId, nativeSymbol, wrappedNativeAddress } = args
  const isNativeOrWrapped = (id: string) => same(id, nativeSymbol) || same(id, wrappedNativeAddress)
  if (same(selectedId, otherId) || (isNativeOrWrapped(selectedId) && isNativeOrWrapped(otherId))) return [selectedId]
  return side === 'A' ? [selectedId, otherId] : [otherId, selectedId]
}
