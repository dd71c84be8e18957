import { deployment } from '../config/deployment'
import { uriToHttp } from './uriToHttp'
import type { TokenList } from './types'

export const DEFAULT_TOKEN_LOGO = deployment.services.defaultTokenLogo ?? 'https://tokens.velkor.example/tokens/exe.png'

function parsesAsUrl(text: unknown): boolean {
  if (typeof text !== 'string') return false
  try {
    new URL(text)
    return true
  } catch {
    return false
  }
}

/** Drops tokens without a symbol and replaces unusable logos by the default picture. */
export function cleanTokenList(json: unknown): unknown {
  if (!json || typeof json !== 'object' || !Array.isArray((json as { tokens?: unknown }).tokens)) return json
  const list = json as { tokens: Record<string, unknown>[] }
  const tokens = list.tokens
    .filter((t) => t && typeof t === 'object' && typeof t.symbol === 'string' && t.symbol.trim() !== '')
    .map((t) => (parsesAsUrl(t.logoURI) ? t : { ...t, logoURI: DEFAULT_TOKEN_LOGO }))
  return { ...list, tokens }
}

type Fetch = (url: string) => Promise<Response>

/** Fetches, cleans and validates a token list, trying each HTTP candidate of the URI in turn. */
export async function getTokenList(listUrl: string, fetchFn: Fetch = (u) => fetch(u)): Promise<TokenList> {
  const urls = uriToHttp(listUrl)
  for (const url of urls) {
    let response: Response
    try {
      response = await fetchFn(url)
    } catch (error) {
      console.debug('Failed to fetch list', listUrl, error)
      continue
    }
    if (!response.ok) continue
    let json: unknown
    try {
      json = await response.json()
    } catch {
      // A body that is not JSON is a list that fails validation, not a crash.
      throw new Error('Token list failed validation: body is not JSON')
    }
    // The compiled schema is large and only a fetched list needs it.
    const { assertTokenList } = await import('./validate')
    return assertTokenList(cleanTokenList(json))
  }
  throw new Error('Failed to fetch token list from all possible URLs')
}
