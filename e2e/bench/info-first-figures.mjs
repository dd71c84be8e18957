// Time from navigation to the info overview's first figures (the protocol TVL
// shown) in Chromium against the devnet's analytics service; prints the
// median and spread over LOADS fresh page loads, and where the time went: the
// document, the scripts loaded and evaluated, hydration, the first analytics
// request sent, the block look-ups and the overview's factory totals answered
// (milliseconds after navigation).
// Run by web/info/scripts/bench.sh.
import { startBrowser, startServer } from '../tests/harness.mjs'
import { phaseTable, watchLoad } from './loadPhases.mjs'

const LOADS = Number(process.env.LOADS ?? 10)
const server = await startServer()
const browser = await startBrowser()
const figures = { shown: [], queries: [] }
const phases = phaseTable()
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
    const watch = await watchLoad(context, page)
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
    figures.queries.push(analytics.length)
    phases.add(
      await watch.phases(shown, {
        'first analytics request sent': Math.min(shown, ...analytics.map((s) => s.start)),
        'last block look-up answered': last(analytics.filter((s) => s.url.includes('/pulsechain/blocks'))),
        'last factory totals answered': last(analytics.filter((s) => s.body.includes('factories('))),
      }),
    )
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
phases.print('    ')
console.log(`    analytics requests before the figures: ${median(figures.queries)}`)
