import vm from 'node:vm'
import { describe, expect, test } from 'vitest'
import { earlyScript, withEarlyScript } from './early-rounds'

const request = { url: 'http://127.0.0.1:8545', to: '0xcA11bde05977b3631167028862bE2a173976CA11', data: '0x82ad56cb00' }
const names = { round: 'farmsPublic', global: '__earlyRounds', customRpc: 'custom_rpc_endpoint' }

/** Runs the script in a page of its own: storage holds `stored`, the endpoint answers `reply` (or fails). */
function runInPage({ stored = {}, reply = { jsonrpc: '2.0', id: 1, result: '0xabcd' }, status = 200 } = {}) {
  const sent = []
  const window = {
    localStorage: { getItem: (key) => (key in stored ? stored[key] : null) },
  }
  const fetch = async (url, init) => {
    sent.push({ url, init })
    return { ok: status === 200, status, json: async () => reply }
  }
  vm.runInNewContext(earlyScript(request, names), { window, fetch, JSON, Date, Error })
  return { sent, round: window.__earlyRounds?.farmsPublic }
}

describe('the farm pages early script', () => {
  test('sends the one eth_call at the latest block and leaves its answer for the page', async () => {
    const { sent, round } = runInPage()
    expect(sent).toHaveLength(1)
    expect(sent[0].url).toBe(request.url)
    expect(sent[0].init.method).toBe('POST')
    expect(JSON.parse(sent[0].init.body)).toEqual({ jsonrpc: '2.0', id: 1, method: 'eth_call', params: [{ to: request.to, data: request.data }, 'latest'] })
    expect(round).toMatchObject(request)
    expect(typeof round.at).toBe('number')
    await expect(round.answer).resolves.toBe('0xabcd')
  })

  test.each([
    ['an error reply', { reply: { jsonrpc: '2.0', id: 1, error: { code: -32000, message: 'execution reverted' } } }, 'execution reverted'],
    ['an HTTP failure', { status: 502 }, 'HTTP 502'],
  ])('%s rejects the answer, for the page to read again', async (_, page, message) => {
    await expect(runInPage(page).round.answer).rejects.toThrow(message)
  })

  test('sends nothing when the user reads through an endpoint of their own', () => {
    const { sent, round } = runInPage({ stored: { custom_rpc_endpoint: '"https://my.node"' } })
    expect(sent).toEqual([])
    expect(round).toBeUndefined()
  })
})

describe('naming the early script in a shell', () => {
  const shell = '<head><meta charSet="utf-8"/><title>t</title><meta name="next-head-count" content="2"/><link rel="stylesheet" href="/a.css"/></head>'

  test('goes right after the framework-counted head entries, once', () => {
    const named = withEarlyScript(shell, '/earn/first-round-1.js')
    expect(named).toBe(
      '<head><meta charSet="utf-8"/><title>t</title><meta name="next-head-count" content="2"/><script async="" fetchpriority="high" src="/earn/first-round-1.js"></script><link rel="stylesheet" href="/a.css"/></head>',
    )
    expect(withEarlyScript(named, '/earn/first-round-1.js')).toBe(named)
  })

  test('runs the given chunks beside it, so they are installed before the page asks for them', () => {
    expect(withEarlyScript(shell, '/e.js', ['/_next/static/chunks/farm-config.ab.js'])).toContain(
      '<script async="" fetchpriority="high" src="/e.js"></script><script async="" src="/_next/static/chunks/farm-config.ab.js"></script><link rel="stylesheet"',
    )
  })

  test('a shell without the mark is refused rather than changed somewhere else', () => {
    expect(() => withEarlyScript('<head></head>', '/x.js')).toThrow(/head mark/)
  })
})
