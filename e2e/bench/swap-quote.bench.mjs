// Swap view figures in Chromium on the devnet (printed, never asserted):
//  - first quote: from the last keystroke to the output field filled, median of 20;
//  - the longest main-thread task while typing quickly (long-task observer).
// Runs inside devnet/scripts/with-devnet.sh with the server built for the devnet.
import { attachTestWallet } from '../../devnet/wallet/attach.mjs'
import { openPage, startBrowser, startServer } from '../tests/harness.mjs'
import { readFileSync } from 'node:fs'

const settings = JSON.parse(readFileSync(process.env.DEVNET_SETTINGS, 'utf8'))
const TRIES = Number(process.env.BENCH_TRIES ?? 20)
const pairs = [
  ['PLS', settings.tokens.usdc.address],
  ['PLS', settings.tokens.dai.address],
  [settings.tokens.usdc.address, settings.tokens.weth.address],
]

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b)
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2
}

const server = await startServer()
const browser = await startBrowser()
try {
  const context = await browser.newContext()
  await attachTestWallet(context, { rpcUrl: process.env.DEVNET_RPC_URL, account: settings.devnet.accounts[6] })
  const { page } = await openPage(context)
  await page.addInitScript(() => {
    window.__longTasks = []
    new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__longTasks.push(e.duration))).observe({ type: 'longtask', buffered: true })
  })

  const times = []
  for (let i = 0; i < TRIES; i++) {
    const [input, output] = pairs[i % pairs.length]
    await page.goto(`${server.base}/swap/?inputCurrency=${input}&outputCurrency=${output}`)
    const field = page.locator('#swap-currency-input .token-amount-input')
    await field.waitFor()
    // a different amount each time, so no answer comes from a cache
    const amount = String(1000 + i * 37)
    await field.fill(amount.slice(0, -1))
    const start = await page.evaluate(() => performance.now())
    await field.press(amount.slice(-1))
    const handle = await page.waitForFunction(
      () => {
        const out = document.querySelector('#swap-currency-output')
        return out?.getAttribute('data-raw-amount') && !document.querySelector('#fetching-quote') ? performance.now() : false
      },
      null,
      { polling: 10, timeout: 60000 },
    )
    const end = await handle.jsonValue()
    times.push(end - start)
  }

  // typing quickly: one key every 30 ms, then wait for the quote
  await page.goto(`${server.base}/swap/?inputCurrency=PLS&outputCurrency=${settings.tokens.usdc.address}`)
  const field = page.locator('#swap-currency-input .token-amount-input')
  await field.waitFor()
  await page.evaluate(() => (window.__longTasks = []))
  await field.pressSequentially('123456.789', { delay: 30 })
  await page.waitForFunction(() => document.querySelector('#swap-currency-output')?.getAttribute('data-raw-amount') && !document.querySelector('#fetching-quote'), null, { timeout: 60000 })
  const longTasks = await page.evaluate(() => window.__longTasks)

  console.log('\nSwap view in Chromium on the devnet:')
  console.log(`| first quote, last keystroke to output filled (median of ${TRIES}) | ${median(times).toFixed(0)} ms |`)
  console.log(`| fastest / slowest | ${Math.min(...times).toFixed(0)} ms / ${Math.max(...times).toFixed(0)} ms |`)
  console.log(`| longest main-thread task while typing | ${longTasks.length ? Math.max(...longTasks).toFixed(0) : 0} ms (${longTasks.length} tasks over 50 ms) |`)
  await context.close()
} finally {
  await browser.close()
  await server.stop()
}
