/** The info section's own links: `/info`, then the route's chain segment when it has one, then the sub-path. */
export function infoPath(chainName: string | undefined, subPath = ''): string {
  const chainPart = chainName ? `/${encodeURIComponent(chainName)}` : ''
  return `/info${chainPart}${subPath}`
}

// Detail pages are always addressed by query key, so they resolve from the static site tree.
export const tokenDetailPath = (chainName: string | undefined, address: string) => infoPath(chainName, `/tokens?address=${encodeURIComponent(address)}`)
export const pairDetailPath = (chainName: string | undefined, address: string) => infoPath(chainName, `/pairs?address=${encodeURIComponent(address)}`)

const query = (entries: [string, string][]) => entries.map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&')

export const addLiquidityPath = (chainShortName: string, token0: string, token1 = '') =>
  `/add?${query([
    ['currency', token0],
    ['currency', token1],
    ['chain', chainShortName],
  ])}`

export const tradeTokenPath = (chainShortName: string, token: string) =>
  `/swap?${query([
    ['outputCurrency', token],
    ['chain', chainShortName],
  ])}`

export const tradePairPath = (chainShortName: string, token0: string, token1: string) =>
  `/swap?${query([
    ['inputCurrency', token0],
    ['outputCurrency', token1],
    ['chain', chainShortName],
  ])}`

/** The section tab a path belongs to. */
export function activeInfoTab(pathname: string): 'Overview' | 'Pairs' | 'Tokens' {
  if (pathname.includes('/pairs')) return 'Pairs'
  if (pathname.includes('/tokens')) return 'Tokens'
  return 'Overview'
}

/** "0x" and the first and last 4 hexadecimal digits of an address. */
export const shortAddress = (address: string) => (address.length > 10 ? `${address.slice(0, 6)}...${address.slice(-4)}` : address)

/** A route segment or query value as one lower-case address, or undefined. */
export function addressParam(value: string | string[] | undefined): string | undefined {
  const text = Array.isArray(value) ? value[0] : value
  return text && /^0x[0-9a-fA-F]{40}$/.test(text) ? text.toLowerCase() : undefined
}
