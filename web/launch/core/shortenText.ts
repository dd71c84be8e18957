/** The first `head` and last `tail` characters around "...", as hashes and addresses are shown. */
export function shortenText(value: string, head: number, tail: number): string {
  if (value.length <= head + tail) return value
  return `${value.slice(0, head)}...${value.slice(-tail)}`
}
