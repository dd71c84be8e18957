import { isV2Pool, isV3Pool, v3FeeToPercent, type Currency, type PoolRecord } from '../../exchange'

/** The wrapped native token is shown as the native currency. */
export function displaySymbol(currency: Currency, native: Currency | undefined): string {
  if (native && currency.isToken && currency.equals(native.wrapped)) return native.symbol ?? ''
  return currency.symbol ?? ''
}

/** "n Separate Routes", or the one route's symbols joined by chevrons. */
export function routeSummaryText(routes: { path: Currency[] }[], native: Currency | undefined): string {
  if (routes.length > 1) return `${routes.length} Separate Routes`
  return (routes[0]?.path ?? []).map((c) => displaySymbol(c, native)).join(' > ')
}

/** One hop of the route drawing: its label, tooltip and whether it is highlighted (concentrated pools). */
export function pairNode(
  pool: PoolRecord | undefined,
  a: Currency,
  b: Currency,
  native: Currency | undefined,
): { label: string; tooltip: string; highlighted: boolean } {
  const pair = `${displaySymbol(a, native)}/${displaySymbol(b, native)}`
  if (!pool) return { label: 'V1', tooltip: `${pair} (V1 - 1% Fee)`, highlighted: false }
  if (isV3Pool(pool)) {
    const fee = v3FeeToPercent(pool.fee).toSignificant(6)
    return { label: `V3 (${fee}%)`, tooltip: `${pair} (${fee}%)`, highlighted: true }
  }
  if (isV2Pool(pool)) return { label: 'V2', tooltip: pair, highlighted: false }
  return { label: 'StableSwap', tooltip: pair, highlighted: false }
}
