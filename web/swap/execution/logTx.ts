/** The site path of the fire-and-forget note after a smart swap; the local server answers it with its not-found page. */
export function logTxPath({ account, chainId, hash }: { account: string; chainId: number; hash: string }): string {
  return `/api/_log/${encodeURIComponent(account)}/${encodeURIComponent(String(chainId))}/${encodeURIComponent(hash)}`
}
