/** "0x" + "..." + last four characters, as the account button shows it. */
export function shortenAddress(address: string): string {
  return address.length <= 6 ? address : `${address.slice(0, 2)}...${address.slice(-4)}`
}
