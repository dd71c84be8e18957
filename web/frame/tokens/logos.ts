import { getAddress, isAddress } from 'viem'
import { deployment } from '../config/deployment'
import { uriToHttp } from '../lists/uriToHttp'

const REPOSITORY = deployment.services.tokenLogoRepository ?? 'https://assets.velkor.example/blockchains'
const memo = new Map<string, string>()

/** A picture in the public logo repository, by chain id and checksummed address. */
export function remoteTokenLogoUrl(token: { chainId: number; address?: string } | undefined): string | undefined {
  if (!token?.address || !isAddress(token.address, { strict: false })) return undefined
  const key = `${token.chainId}-${token.address.toLowerCase()}`
  let url = memo.get(key)
  if (!url) {
    url = `${REPOSITORY}/${token.chainId}/tokens/${getAddress(token.address)}.png`
    memo.set(key, url)
  }
  return url
}

/** URLs that failed once stay bad for the page's life (shared by every logo). */
export const BAD_LOGO_URLS = new Set<string>()

export function logoCandidates(
  currency: { isNative?: boolean; chainId: number; address?: string; logoURI?: string } | undefined,
  wrappedNativeAddress?: string,
): string[] {
  if (!currency) return []
  if (currency.isNative) return [`/images/chains/${currency.chainId}.png`]
  if (currency.chainId === 369 && wrappedNativeAddress && currency.address?.toLowerCase() === wrappedNativeAddress.toLowerCase()) {
    return [`/images/369/tokens/${getAddress(currency.address)}.png`]
  }
  const remote = remoteTokenLogoUrl(currency)
  const fromList = currency.logoURI ? uriToHttp(currency.logoURI) : []
  // Site-relative pictures (the built-in list's own files) are taken as they are.
  const local = currency.logoURI?.startsWith('/') ? [currency.logoURI] : []
  return [...local, ...fromList, ...(remote ? [remote] : [])]
}
