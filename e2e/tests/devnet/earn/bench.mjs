// Farm list figures on the devnet, printed (not asserted): the median over
// 10 loads of the time from navigation to the first frame drawn with staked values,
// how many multicall rounds each load spends on all farms' public data, and
// where the time goes: the document, the page's scripts and their
// evaluation, hydration, the first chain request, the public-data round sent
// and answered, and the page's own moment the figures entered the document.
// Moments are on the page's clock (ms after its navigation began); the
// bench's own clock, from its call to navigate, is printed too.
import { readFileSync } from 'node:fs'
import { phaseTable, watchLoad } from '../../../bench/loadPhases.mjs'
import { startBrowser, startServer } from '../../harness.mjs'

const LOADS = 10
// BENCH_REFUSE (a pattern of addresses) refuses those requests in every load: a way
// to show what a script or service costs the first figures by running without it.
const refused = process.env.BENCH_REFUSE ? new RegExp(process.env.BENCH_REFUSE) : null
const settings = JSON.parse(readFileSync(process.env.DEVNET_SETTINGS, 'utf8'))
const master = settings.contracts.masterChef.slice(2).toLowerCase()
const multicall = settings.chain.multicall3.toLowerCase()
const ZOQ_PER_SECOND = 'a673b705' // zoqPerSecond(): only the public farm batch asks it

/** eth_call requests in a JSON-RPC body (single or batched) that carry the public farm batch. */
function publicFarmRounds(body) {
  let parsed
  try {
    parsed = JSON.parse(body ?? 'null')
  } catch {
    return []
  }
  const calls = (Array.isArray(parsed) ? parsed : [parsed]).filter((r) => r?.method === 'eth_call')
  return calls
    .filter((r) => {
      const [tx, block] = r.params ?? []
      const data = String(tx?.data ?? tx?.input ?? '').toLowerCase()
      return String(tx?.to ?? '').toLowerCase() === multicall && data.includes(master) && data.includes(ZOQ_PER_SECOND) && block !== undefined
    })
    .map((r) => r.params[1])
}

const server = await startServer()
const browser = await startBrowser()
const times = []
const benchTimes = []
const rounds = []
const phases = phaseTable()
try {
  for (let i = 0; i < LOADS; i += 1) {
    const context = await browser.newContext()
    if (refused) await context.route(refused, (route) => route.abort('blockedbyclient'))
    const page = await context.newPage()
    // the page's own moment the first staked value entered the document (the headline is when the bench saw it)
    await page.addInitScript(() => {
      const observer = new MutationObserver(() => {
        if (!document.querySelector('tr.farm-row .farm-liquidity')) return
        window.__figuresInDocument = performance.now()
        observer.disconnect()
      })
      observer.observe(document, { childList: true, subtree: true })
    })
    const blocks = []
    // wall-clock moments, turned into the page's clock once its time origin is known
    const at = {}
    const mark = (name) => (at[name] ??= Date.now())
    page.on('request', (request) => {
      if (request.method() !== 'POST') return
      mark('first chain request sent')
      const found = publicFarmRounds(request.postData())
      if (found.length) {
        mark('public round sent')
        request.response().then(() => mark('public round answered'), () => {})
      }
      blocks.push(...found)
    })
    const watch = await watchLoad(context, page)
    await page.goto(`${server.base}/earn/`, { waitUntil: 'commit' })
    // Looked for in every frame the page draws, on the page's clock: a locator's wait looks from
    // here at growing intervals (up to half a second apart), which would time the wait, not the page.
    const found = await page.waitForFunction(() => (document.querySelector('tr.farm-row .farm-liquidity') ? performance.now() : false), null, {
      timeout: 60_000,
      polling: 'raf',
    })
    const shown = await found.jsonValue()
    const [origin, inDocument] = await page.evaluate(() => [performance.timeOrigin, window.__figuresInDocument ?? NaN])
    const shownAt = origin + shown
    const reads = Object.fromEntries(['first chain request sent', 'public round sent', 'public round answered'].map((name) => [name, (at[name] ?? NaN) - origin]))
    reads['figures in the document'] = inDocument
    phases.add(await watch.phases(shownAt - origin, reads))
    times.push(shownAt - origin)
    benchTimes.push(shownAt - watch.startedAt)
    const farms = await page.locator('tr.farm-row').count()
    const perBlock = new Map()
    for (const block of blocks) perBlock.set(block, (perBlock.get(block) ?? 0) + 1)
    rounds.push(Math.max(0, ...perBlock.values()))
    if (i === 0 && refused) console.log(`refused in every load: ${refused}`)
    if (i === 0) console.log(`farm list: ${farms} rows listed (pid 0 is never listed) of ${settings.devnet.farms.length} farms on the master contract`)
    await context.close()
  }
} finally {
  await browser.close()
  await server.stop()
}
const medianOf = (values) => {
  const sorted = [...values].sort((a, b) => a - b)
  return (sorted[LOADS / 2 - 1] + sorted[LOADS / 2]) / 2
}
const sorted = [...times].sort((a, b) => a - b)
const ms = (value) => `${value.toFixed(0)} ms`
console.log(`farm list first figures after navigation: median ${ms(medianOf(times))} over ${LOADS} loads (min ${ms(sorted[0])}, max ${ms(sorted[LOADS - 1])})`)
console.log(`  from the bench's call to navigate: median ${ms(medianOf(benchTimes))}`)
console.log('  medians, ms after navigation:')
phases.print('    ')
console.log(`multicall rounds per block for all farms' public data: max ${Math.max(...rounds)} (per load: ${rounds.join(', ')})`)
