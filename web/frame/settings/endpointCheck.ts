export const ENDPOINT_CHECK_TIMEOUT_MS = 5000

export type EndpointKind = 'rpc' | 'subgraph'

export const ENDPOINT_TEXTS = {
  invalidUrl: 'Invalid URL format',
  rpc: {
    bad: 'RPC endpoint is not responding correctly',
    thrown: 'Failed to validate RPC endpoint',
    saved: '✓ RPC endpoint saved',
  },
  subgraph: {
    badStatus: 'Subgraph endpoint is not responding',
    errors: 'Subgraph endpoint returned an error',
    thrown: 'Failed to validate subgraph endpoint',
    saved: '✓ Subgraph URL saved',
  },
} as const

export function isHttpUrl(text: string): boolean {
  try {
    const url = new URL(text)
    return url.protocol === 'http:' || url.protocol === 'https:'
  } catch {
    return false
  }
}

type Fetch = (input: string, init: RequestInit) => Promise<Response>

async function post(fetchFn: Fetch, url: string, body: unknown): Promise<Response> {
  const controller = new AbortController()
  const timer = setTimeout(() => controller.abort(), ENDPOINT_CHECK_TIMEOUT_MS)
  try {
    return await fetchFn(url, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
      signal: controller.signal,
    })
  } finally {
    clearTimeout(timer)
  }
}

/**
 * Checks an endpoint before it is stored. Returns undefined when it answers
 * correctly, else the error text to show. Empty text means "remove".
 */
export async function checkEndpoint(kind: EndpointKind, text: string, fetchFn: Fetch = fetch): Promise<string | undefined> {
  if (text === '') return undefined
  if (!isHttpUrl(text)) return ENDPOINT_TEXTS.invalidUrl
  try {
    if (kind === 'rpc') {
      const res = await post(fetchFn, text, { jsonrpc: '2.0', method: 'eth_blockNumber', params: [], id: 1 })
      if (!res.ok) return ENDPOINT_TEXTS.rpc.bad
      const body = await res.json()
      return body && typeof body === 'object' && !('error' in body) ? undefined : ENDPOINT_TEXTS.rpc.bad
    }
    const res = await post(fetchFn, text, { query: '{ _meta { hasIndexingErrors } }' })
    if (!res.ok) return ENDPOINT_TEXTS.subgraph.badStatus
    const body = await res.json()
    return body && typeof body === 'object' && 'errors' in body ? ENDPOINT_TEXTS.subgraph.errors : undefined
  } catch {
    return kind === 'rpc' ? ENDPOINT_TEXTS.rpc.thrown : ENDPOINT_TEXTS.subgraph.thrown
  }
}
