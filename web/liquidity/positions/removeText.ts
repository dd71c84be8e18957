/** The remove button's error, or undefined when the removal may go ahead. */
export function removeButtonText({ account, percent, manager }: { account?: string; percent: number; manager: boolean }): string | undefined {
  if (!account) return 'Connect Wallet'
  if (!manager) return 'Not your position'
  if (!(percent > 0)) return 'Enter a percent'
  return undefined
}
