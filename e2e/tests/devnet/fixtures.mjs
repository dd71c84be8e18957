// Shared set-up of the devnet browser tests: the server serving the devnet
// build, Chromium, the settings file, a local token-list host and helpers.
import { readFileSync } from 'node:fs'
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

/** A context with the test wallet; the server's policy admits the devnet node's origin. */
export async function newWalletContext(browser, { account = accounts[1], connected = false } = {}) {
  const context = await browser.newContext()
  const wallet = await attachTestWallet(context, { rpcUrl, account, connected })
  return { context, wallet }
}

export async function connect(page) {
  await page.locator('#connect-wallet-button').first().click()
  // the wallet may announce itself more than once while the page starts
  await page.getByRole('button', { name: 'Velkor Test Wallet' }).first().click()
  await page.locator('#account-button').waitFor()
}

/**
 * Connects unless the wallet of an earlier page comes back by itself. The
 * page shows "Connect Wallet" until that reconnection settles, so a button
 * seen once may vanish before it is clicked: try again until the account
 * shows, within a deadline.
 */
export async function ensureConnected(page, { timeout = 60_000 } = {}) {
  const account = page.locator('#account-button')
  const deadline = Date.now() + timeout
  while (Date.now() < deadline) {
    if (await account.count()) return
    try {
      await page.locator('#connect-wallet-button').first().click({ timeout: 2_000 })
      await page.getByRole('button', { name: 'Velkor Test Wallet' }).first().click({ timeout: 10_000 })
      await account.waitFor({ timeout: 20_000 })
      return
    } catch {
      // the reconnection won the race (or the dialog was slow): close any dialog and look again
      await page.keyboard.press('Escape')
    }
  }
  throw new Error('the test wallet did not connect')
}

/**
 * Polls `probe` until it gives a truthy value and returns it; past `timeout`
 * it fails naming `what`, so a lost transaction or a stuck page cannot hang
 * the run.
 */
export async function waitUntil(probe, what, { timeout = 30_000, every = 100 } = {}) {
  const deadline = Date.now() + timeout
  for (;;) {
    const value = await probe()
    if (value) return value
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, every))
  }
}

/** The mined receipt of `hash`, whatever its status (the devnet mines a block a second). */
export const receiptOf = (hash) => waitUntil(() => rpc('eth_getTransactionReceipt', [hash]), `the receipt of ${hash}`)

/** How many transactions the test wallet has been asked to send so far. */
export const sentCount = (wallet) => wallet.requests.filter((r) => r.method === 'eth_sendTransaction').length

/**
 * The hash of the wallet's transaction number `index` (0-based, as counted by `sentCount`) once the wallet has sent it;
 * a refused or failed send fails with the wallet's error.
 */
export async function sentHash(wallet, index) {
  const reply = await waitUntil(() => wallet.requests.filter((r) => r.method === 'eth_sendTransaction')[index]?.reply, `transaction ${index} of the wallet`, { timeout: 60_000 })
  if (reply.error) throw new Error(`the wallet did not send: ${reply.error.message}`)
  return reply.result
}

export function token(key) {
  return settings.tokens[key]
}

const LIST_HOST = 'https://lists.fixture.example'

/**
 * Token lists served to the browser context: a valid and an invalid list on
 * an https host the context answers itself, and a host that cannot be reached.
 */
export async function serveTokenLists(context) {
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
  await context.route(`${LIST_HOST}/**`, (route) => {
    const path = new URL(route.request().url()).pathname
    const body = path === '/valid.json' ? valid : path === '/invalid.json' ? invalid : null
    return route.fulfill({ status: body ? 200 : 404, contentType: 'application/json', headers: { 'access-control-allow-origin': '*' }, body: JSON.stringify(body ?? {}) })
  })
  await context.route('https://unreachable.fixture.example/**', (route) => route.abort('connectionrefused'))
  return {
    validUrl: `${LIST_HOST}/valid.json`,
    invalidUrl: `${LIST_HOST}/invalid.json`,
    closedUrl: 'https://unreachable.fixture.example/list.json',
  }
}

/** Raw amounts a page shows, keyed by lower-case token address, from the rows whose test id starts with `prefix`. */
export async function shownByToken(page, prefix) {
  const out = {}
  for (const row of await page.locator(`[data-testid^="${prefix}"]`).all()) {
    out[(await row.getAttribute('data-token')).toLowerCase()] = BigInt(await row.getAttribute('data-raw'))
  }
  return out
}

export async function rpc(method, params) {
  const res = await fetch(rpcUrl, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ jsonrpc: '2.0', id: 1, method, params }) })
  return (await res.json()).result
}

export { openPage }
