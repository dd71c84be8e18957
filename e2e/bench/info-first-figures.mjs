// Time from navigation to the info overview's first figures (the protocol TVL
// shown) in Chromium against the devnet's analytics service; prints the
// median and spread over LOADS fresh page loads, and where the time went: the
// scripts loaded, the first analytics request sent, the block look-ups and
// the overview's factory totals answered (milliseconds after navigation).
// Run by web/info/scripts/bench.sh.
import { startBrowser, startServer } from '../tests/harness.mjs'

const LOADS = Number(process.env.LOADS ?? 10)
const server = await startServer()
const browser = await startBrowser()
const figures = { shown: [], scripts: [], firstQuery: [], blocks: [], factories: [], queries: [] }
try {
  for (let i = 0; i < LOADS; i++) {
    // a fresh context each time: no cached answers or scripts carried over
    const context = await browser.newContext()
    // Outside hosts (fonts, logos, token lists) cannot be reached from here; failing them at
    // once, as a machine without a route would, keeps their time-outs out of the figure.
    await context.route((u) => u.hostname !== '127.0.0.1', (route) => route.abort('internetdisconnected'))
    const page = await context.newPage()
    const finished = []
    page.on('requestfinished', (request) => finished.push(request))
    await page.goto(`${server.base}/info/`, { waitUntil: 'commit' })
    await page.waitForFunction(() => document.querySelector('[data-testid=overview-tvl]')?.hasAttribute('data-value'), null, { timeout: 30_000 })
    const [shown, origin] = await page.evaluate(() => [performance.now(), performance.timeOrigin])
    figures.shown.push(shown)
    // request times are wall-clock; the page's clock starts at its navigation
    const spans = finished.map((r) => {
      const t = r.timing()
      return { url: r.url(), body: r.postData() ?? '', start: t.startTime - origin, end: t.startTime + t.responseEnd - origin }
    })
    const before = spans.filter((s) => s.end <= shown)
    const last = (list) => Math.max(0, ...list.map((s) => s.end))
    const analytics = before.filter((s) => s.url.includes('/subgraphs/'))
    figures.scripts.push(last(before.filter((s) => s.url.includes('/_next/static/') && s.url.endsWith('.js'))))
    figures.firstQuery.push(Math.min(shown, ...analytics.map((s) => s.start)))
    figures.blocks.push(last(analytics.filter((s) => s.url.includes('/pulsechain/blocks'))))
    figures.factories.push(last(analytics.filter((s) => s.body.includes('factories('))))
    figures.queries.push(analytics.length)
    await context.close()
  }
} finally {
  await browser.close()
  await server.stop()
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)]
const sorted = [...figures.shown].sort((a, b) => a - b)
console.log(`info overview: first figures after navigation over ${LOADS} loads`)
console.log(`  median ${median(sorted).toFixed(0)} ms   min ${sorted[0].toFixed(0)} ms   max ${sorted[sorted.length - 1].toFixed(0)} ms`)
console.log('  medians, ms after navigation:')
console.log(`    last script loaded before the figures   ${median(figures.scripts).toFixed(0)}`)
console.log(`    first analytics request sent            ${median(figures.firstQuery).toFixed(0)}`)
console.log(`    last block look-up answered             ${median(figures.blocks).toFixed(0)}`)
console.log(`    last factory totals answered            ${median(figures.factories).toFixed(0)}`)
console.log(`    analytics requests before the figures   ${median(figures.queries)}`)
