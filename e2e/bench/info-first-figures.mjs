// Time from navigation to the info overview's first figures (the protocol TVL
// shown) in Chromium against the devnet's analytics service; prints the
// median and spread over LOADS fresh page loads. Run by web/info/scripts/bench.sh.
import { startBrowser, startServer } from '../tests/harness.mjs'

const LOADS = Number(process.env.LOADS ?? 10)
const server = await startServer()
const browser = await startBrowser()
const times = []
try {
  for (let i = 0; i < LOADS; i++) {
    // a fresh context each time: no cached answers or scripts carried over
    const context = await browser.newContext()
    // Outside hosts (fonts, logos, token lists) cannot be reached from here; failing them at
    // once, as a machine without a route would, keeps their time-outs out of the figure.
    await context.route((u) => u.hostname !== '127.0.0.1', (route) => route.abort('internetdisconnected'))
    const page = await context.newPage()
    await page.goto(`${server.base}/info/`, { waitUntil: 'commit' })
    await page.waitForFunction(() => document.querySelector('[data-testid=overview-tvl]')?.hasAttribute('data-value'), null, { timeout: 30_000 })
    times.push(await page.evaluate(() => performance.now()))
    await context.close()
  }
} finally {
  await browser.close()
  await server.stop()
}
times.sort((a, b) => a - b)
const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))]
console.log(`info overview: first figures after navigation over ${LOADS} loads`)
console.log(`  median ${at(0.5).toFixed(0)} ms   min ${times[0].toFixed(0)} ms   max ${times[times.length - 1].toFixed(0)} ms`)
