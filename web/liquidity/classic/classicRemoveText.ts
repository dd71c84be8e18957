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
