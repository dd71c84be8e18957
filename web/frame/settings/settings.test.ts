import { describe, expect, it, vi } from 'vitest'
import { acceptSlippageText, deadlineSecondsFromMinutes, slippageMessage, SLIPPAGE_MESSAGES } from './slippageText'
import { checkEndpoint, ENDPOINT_TEXTS } from './endpointCheck'
import { parentDomain } from './themeCookie'

describe('slippage box', () => {
  it.each([
    // typed, stored before, stored after, message
    ['0.1', 50, 10, SLIPPAGE_MESSAGES['risky-low']],
    ['5.01', 50, 501, SLIPPAGE_MESSAGES['risky-high']],
    ['0.29', 50, 29, SLIPPAGE_MESSAGES['risky-low']],
    ['1.5', 50, 150, undefined],
    ['1,5', 50, 150, undefined],
    ['49.99', 50, 4999, SLIPPAGE_MESSAGES['risky-high']],
    ['50', 120, 120, SLIPPAGE_MESSAGES.invalid],
    ['', 50, 50, undefined],
  ])('"%s" over %i stores %i', (typed, before, after, message) => {
    const { text, store } = acceptSlippageText(typed)
    const stored = store ?? before
    expect(stored).toBe(after)
    expect(text).toBe(typed.replace(',', '.'))
    const shown = slippageMessage(text!, stored)
    expect(shown ? SLIPPAGE_MESSAGES[shown] : undefined).toBe(message)
  })

  it.each(['1.234', 'abc', '1..2', '-1', '1e2'])('refuses the keystroke "%s"', (typed) => {
    expect(acceptSlippageText(typed)).toEqual({})
  })
})

describe('deadline box', () => {
  it.each([
    ['1', undefined],
    ['2', 120],
    ['4319', 259140],
    ['4320', undefined],
    ['0', undefined],
    ['1.5', undefined],
    ['', undefined],
  ])('"%s" minutes → %s seconds', (typed, seconds) => {
    expect(deadlineSecondsFromMinutes(typed)).toBe(seconds)
  })
})

function reply(status: number, body: unknown) {
  return Promise.resolve(new Response(JSON.stringify(body), { status }))
}

describe('endpoint checks', () => {
  it('refuses a non-http scheme without any request', async () => {
    const fetchFn = vi.fn()
    expect(await checkEndpoint('rpc', 'ftp://node.example', fetchFn)).toBe(ENDPOINT_TEXTS.invalidUrl)
    expect(await checkEndpoint('rpc', 'not a url', fetchFn)).toBe(ENDPOINT_TEXTS.invalidUrl)
    expect(fetchFn).not.toHaveBeenCalled()
  })

  it('sends eth_blockNumber as a JSON POST', async () => {
    const fetchFn = vi.fn(() => reply(200, { jsonrpc: '2.0', id: 1, result: '0x1' }))
    expect(await checkEndpoint('rpc', 'https://node.example', fetchFn)).toBeUndefined()
    const [url, init] = fetchFn.mock.calls[0] as unknown as [string, RequestInit]
    expect(url).toBe('https://node.example')
    expect(init.method).toBe('POST')
    expect(JSON.parse(init.body as string)).toEqual({ jsonrpc: '2.0', method: 'eth_blockNumber', params: [], id: 1 })
    expect((init.headers as Record<string, string>)['Content-Type']).toBe('application/json')
    expect(init.signal).toBeInstanceOf(AbortSignal)
  })

  it.each([
    ['rpc', () => reply(500, {}), ENDPOINT_TEXTS.rpc.bad],
    ['rpc', () => reply(200, { error: { code: 1 } }), ENDPOINT_TEXTS.rpc.bad],
    ['rpc', () => Promise.reject(new TypeError('offline')), ENDPOINT_TEXTS.rpc.thrown],
    ['rpc', () => Promise.resolve(new Response('<html>', { status: 200 })), ENDPOINT_TEXTS.rpc.thrown],
    ['subgraph', () => reply(404, {}), ENDPOINT_TEXTS.subgraph.badStatus],
    ['subgraph', () => reply(200, { errors: [{}] }), ENDPOINT_TEXTS.subgraph.errors],
    ['subgraph', () => Promise.reject(new Error('x')), ENDPOINT_TEXTS.subgraph.thrown],
    ['subgraph', () => reply(200, { data: { _meta: { hasIndexingErrors: false } } }), undefined],
  ] as const)('%s answer → %s', async (kind, answer, text) => {
    expect(await checkEndpoint(kind, 'https://x.example/q', answer as never)).toBe(text)
  })
})

describe('theme cookie domain', () => {
  it.each([
    ['app.velkor.example', '.velkor.example'],
    ['velkor.example', '.velkor.example'],
    ['localhost', undefined],
    ['127.0.0.1', undefined],
  ])('%s → %s', (host, domain) => expect(parentDomain(host)).toBe(domain))
})

describe('tracked pairs', async () => {
  const { Token } = await import('../../exchange')
  const { trackedPairs } = await import('./useUserSlice')
  const tk = (n: number, s: string) => new Token(369, '0x' + n.toString(16).padStart(40, '0'), 18, s, s)
  const [A, B, C, BASE] = [tk(3, 'A'), tk(1, 'B'), tk(2, 'C'), tk(9, 'BASE')]
  it('stored pairs first, then token × base (no self pairs), pinned, farms; duplicates dropped in either order; tokens sorted', () => {
    const out = trackedPairs(
      [[A, B]],
      [B, BASE, C],
      [BASE],
      [
        [BASE, B],
        [C, A],
      ],
      [[A, C]],
    )
    expect(out.map(([x, y]) => `${x.symbol}-${y.symbol}`)).toEqual(['B-A', 'B-BASE', 'C-BASE', 'C-A'])
  })
})
