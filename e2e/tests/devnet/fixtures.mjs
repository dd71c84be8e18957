// Shared set-up of the devnet browser tests: the server serving the devnet
// build, Chromium, the settings file, a local token-list host and helpers.
import { readFileSync } from 'node:fs'
import { createServer } from 'node:http'
import { attachTestWallet } from '../../../devnet/wallet/attach.mjs'
import { openPage, startBrowser, startServer } from '../harness.mjs'

export const settings = JSON.parse(readFileSync(process.env.DEVNET_SETTINGS, 'utf8'))
export const rpcUrl = process.env.DEVNET_RPC_URL
export const accounts = settings.devnet.accounts

export async function startStack() {
  const server = await startServer()
  const browser = await startBrowser()
  return { server, browser }
}

/**
 * A context with the test wallet. The server's content policy admits only
 * https:/wss: connections, so the devnet's http://127.0.0.1 node is
 * unreachable from the page under it; the context bypasses the policy until
 * the server takes the node's origin as a setting.
 */
export async function newWalletContext(browser, { account = accounts[1], connected = false } = {}) {
  const context = await browser.newContext({ bypassCSP: true })
  const wallet = await attachTestWallet(context, { rpcUrl, account, connected })
  return { context, wallet }
}

export async function connect(page) {
  await page.locator('#connect-wallet-button').first().click()
  await page.getByRole('button', { name: 'Velkor Test Wallet' }).click()
  await page.locator('#account-button').waitFor()
}

export function token(key) {
  return settings.tokens[key]
}

/** Token-list host on 127.0.0.1 with a valid and an invalid list; `closedUrl` points at a closed port. */
export async function startListServer() {
  const valid = {
    name: 'Fixture List',
    timestamp: '2025-01-01T00:00:00Z',
    version: { major: 1, minor: 0, patch: 0 },
    tokens: [
      { chainId: 369, address: token('usdt').address, decimals: token('usdt').decimals, name: 'Fixture Tether', symbol: 'FUSDT' },
      { chainId: 369, address: token('pepe').address, decimals: token('pepe').decimals, name: 'Fixture Pepe', symbol: 'FPEPE', logoURI: 'not a url' },
    ],
  }
  const invalid = { name: 'Broken!!', version: { major: 1 }, tokens: [] }
  const server = createServer((req, res) => {
    const body = req.url.startsWith('/valid') ? valid : req.url.startsWith('/invalid') ? invalid : null
    res.writeHead(body ? 200 : 404, { 'content-type': 'application/json', 'access-control-allow-origin': '*' })
    res.end(JSON.stringify(body ?? {}))
  })
  await new Promise((r) => server.listen(0, '127.0.0.1', r))
  const base = `http://127.0.0.1:${server.address().port}`
  const closer = createServer()
  await new Promise((r) => closer.listen(0, '127.0.0.1', r))
  const closedPort = closer.address().port
  await new Promise((r) => closer.close(r))
  return {
    validUrl: `${base}/valid.json`,
    invalidUrl: `${base}/invalid.json`,
    closedUrl: `http://127.0.0.1:${closedPort}/list.json`,
    stop: () => new Promise((r) => server.close(r)),
  }
}

export async function rpc(method, params) {
  const res = await fetch(rpcUrl, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ jsonrpc: '2.0', id: 1, method, params }) })
  return (await res.json()).result
}

export { openPage }
