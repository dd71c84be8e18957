// Figures of the concentrated-liquidity form in Chromium on the devnet (printed, never
// asserted):
//  1. navigation to /add with a chosen pair and fee tier until the range chart is drawn,
//     and until, after a range preset and a typed amount, the dependent amount is shown
//     (milliseconds after navigation; median of LOADS fresh page loads);
//  2. dragging the range brush's handles and the range itself with the mouse: the
//     page-thread tasks over 50 ms (long-task observer), the longest and how many.
// Runs inside devnet/scripts/with-devnet.sh with the analytics service and the server
// built for the devnet (web/liquidity/scripts/bench.sh).
import { readFileSync } from 'node:fs'
import { attachTestWallet } from '../../devnet/wallet/attach.mjs'
import { NO_OUTSIDE_HOSTS, startBrowser, startServer } from '../tests/harness.mjs'

const settings = JSON.parse(readFileSync(process.env.DEVNET_SETTINGS, 'utf8'))
const LOADS = Number(process.env.LOADS ?? 10)
const DRAGS = Number(process.env.DRAGS ?? 3)
const path = `/add/?currency=PLS&currency=${settings.tokens.usdc.address}&currency=500`

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b)
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2
}
const chartDrawn = () => [...document.querySelectorAll('#liquidity-chart svg path')].some((p) => (p.getAttribute('d') ?? '').length > 0)

async function freshPage(browser) {
  // a fresh context each time: no cached answers or scripts carried over
  const context = await browser.newContext()
  await attachTestWallet(context, { rpcUrl: process.env.DEVNET_RPC_URL, account: settings.devnet.accounts[7], connected: true })
  const page = await context.newPage()
  await page.addInitScript(() => {
    window.__longTasks = []
    new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__longTasks.push(e.duration))).observe({ type: 'longtask', buffered: true })
    // where the load's time goes: when the pool's price first shows
    window.__marks = {}
    new MutationObserver(() => {
      if (window.__marks.pool === undefined && document.querySelector('#current-price')) window.__marks.pool = performance.now()
    }).observe(document, { childList: true, subtree: true })
  })
  // and when the subgraph's first page of ticks arrived (request times are wall-clock)
  const ticksDone = []
  page.on('requestfinished', (request) => {
    if (!(request.postData() ?? '').includes('AllV3Ticks')) return
    const t = request.timing()
    ticksDone.push(t.startTime + t.responseEnd)
  })
  return { context, page, ticksDone }
}

/** Loads /add, waits for the chart, picks a preset and types `amount`; returns the times after navigation. */
async function loadAndType({ page, ticksDone }, base, amount) {
  await page.goto(`${base}${path}`, { waitUntil: 'commit' })
  await page.waitForFunction(chartDrawn, null, { timeout: 60_000, polling: 'raf' })
  const chart = await page.evaluate(() => performance.now())
  await page.locator('.range-preset', { hasText: '10% buy/sell' }).click()
  await page.waitForFunction(() => document.querySelector('#range-min input')?.value !== '', null, { timeout: 30_000 })
  await page.locator('#add-liquidity-input-tokena .token-amount-input').fill(amount)
  const handle = await page.waitForFunction(() => (document.querySelector('#add-liquidity-input-tokenb .token-amount-input')?.value ? performance.now() : false), null, {
    timeout: 30_000,
    polling: 'raf',
  })
  const dependent = await handle.jsonValue()
  const [origin, scripts, pool] = await page.evaluate(() => [performance.timeOrigin, performance.getEntriesByType('navigation')[0]?.domContentLoadedEventEnd, window.__marks.pool])
  return { chart, dependent, scripts, pool, ticks: ticksDone.length ? ticksDone[0] - origin : NaN }
}

/** Drags from the centre of `locator`'s box by `dx` pixels in `steps` mouse moves. */
async function drag(page, locator, dx, steps = 30) {
  const box = await locator.boundingBox()
  if (!box) throw new Error('nothing to drag: the brush is not drawn')
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2]
  await page.mouse.move(x, y)
  await page.mouse.down()
  for (let i = 1; i <= steps; i++) await page.mouse.move(x + (dx * i) / steps, y)
  await page.mouse.up()
}

const server = await startServer()
// Outside hosts (fonts, logos, token lists) cannot be reached from here; failing them at once
// keeps their time-outs out of the figure.
const browser = await startBrowser({ args: [NO_OUTSIDE_HOSTS] })
try {
  const loads = { chart: [], dependent: [], scripts: [], pool: [], ticks: [] }
  for (let i = 0; i < LOADS; i++) {
    const opened = await freshPage(browser)
    const times = await loadAndType(opened, server.base, String(1000 + i * 37))
    for (const key of Object.keys(loads)) loads[key].push(times[key])
    await opened.context.close()
  }

  const opened = await freshPage(browser)
  const { context, page } = opened
  await loadAndType(opened, server.base, '2000')
  // the load's own tasks are not the drag's
  await page.evaluate(() => (window.__longTasks = []))
  const brush = page.locator('#liquidity-chart .chart-brush')
  for (let i = 0; i < DRAGS; i++) {
    await drag(page, brush.locator('.handle--w'), -40)
    await drag(page, brush.locator('.handle--e'), 40)
    await drag(page, brush.locator('.selection'), i % 2 ? -30 : 30)
  }
  // the last drag's writes (range texts, ticks, amounts) are part of the drag: wait until the page is idle
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => resolve(), { timeout: 5000 })))
  const longTasks = await page.evaluate(() => window.__longTasks)
  await context.close()

  const ms = (x) => `${x.toFixed(0)} ms`
  console.log('\n/add in Chromium on the devnet (PLS / USDC, 0.05% tier):')
  console.log(`| range chart drawn after navigation (median of ${LOADS}) | ${ms(median(loads.chart))} (${ms(Math.min(...loads.chart))} to ${ms(Math.max(...loads.chart))}) |`)
  console.log(
    `| chart, preset and typed amount's dependent amount shown (median of ${LOADS}) | ${ms(median(loads.dependent))} (${ms(Math.min(...loads.dependent))} to ${ms(Math.max(...loads.dependent))}) |`,
  )
  console.log(
    `| where the load went (medians): scripts parsed (DOMContentLoaded) ${ms(median(loads.scripts))}; first page of ticks from the subgraph ${ms(median(loads.ticks))}; pool price shown ${ms(median(loads.pool))} |`,
  )
  console.log(`| brush drags (${DRAGS} rounds of both handles and the range) | longest page-thread task ${longTasks.length ? ms(Math.max(...longTasks)) : 'none over 50 ms'}; ${longTasks.length} tasks over 50 ms |`)
} finally {
  await browser.close()
  await server.stop()
}
