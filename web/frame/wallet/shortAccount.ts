/** First six and last four characters. */
export function shortAccount(address: string): string {
  return `${address.slice(0, 6)}...${address.slice(-4)}`
}
