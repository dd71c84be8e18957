import type { Currency, Pair, Token } from '../../exchange'

export type SwitchMember = { id: string | undefined; currency: Currency | null | undefined }

/** The percentage as the classic pages print it: "0", "<1" below one percent, else whole. */
export function percentText(percent: number): string {
  if (percent === 0) return '0'
  if (percent < 1) return '<1'
  return String(Math.floor(percent))
}

/** The main button's error, or undefined when the burn may go ahead. */
export function classicRemoveError(args: { account?: string; liquidity?: bigint; amountA?: bigint; amountB?: bigint }): string | undefined {
  if (!args.account) return 'Connect Wallet'
  if (!args.liquidity || args.amountA === undefined || args.amountB === undefined) return 'Enter an amount'
  return undefined
}

/**
 * The v2 page's switch between receiving the native currency and its wrapped
 * token: the same page with that member's id swapped, the other id kept in
 * its place. None when neither member is native or the wrapped native token.
 */
export function receiveSwitchLink(
  members: readonly [SwitchMember, SwitchMember],
  wrappedNative: Token,
  nativeSymbol: string,
): { text: string; href: string } | undefined {
  const at = members.findIndex(({ currency }) => currency && (currency.isNative || currency.equals(wrappedNative)))
  if (at < 0 || members.some(({ id }) => !id)) return undefined
  const toWrapped = members[at].currency!.isNative
  const ids = members.map(({ id }) => id)
  ids[at] = toWrapped ? wrappedNative.address : nativeSymbol
  return {
    text: `Receive ${toWrapped ? wrappedNative.symbol : nativeSymbol}`,
    href: `/remove/v2?currency=${ids[0]}&currency=${ids[1]}`,
  }
}

/**
 * "1 A = x B" both ways at the pair's reserves, or none while the pair read
 * is not yet this pair's (the address bar may have moved on) or is empty.
 */
export function pairPriceLines(pair: Pair | undefined, a: Currency | null | undefined, b: Currency | null | undefined): [string, string] | undefined {
  if (!pair || !a || !b || !pair.involvesToken(a.wrapped) || !pair.involvesToken(b.wrapped)) return undefined
  if (pair.reserve0.quotient === 0n || pair.reserve1.quotient === 0n) return undefined
  return [`1 ${a.symbol} = ${pair.priceOf(a.wrapped).toSignificant(6)} ${b.symbol}`, `1 ${b.symbol} = ${pair.priceOf(b.wrapped).toSignificant(6)} ${a.symbol}`]
}
