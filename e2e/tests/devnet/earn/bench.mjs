// Farm list figures on the devnet, printed (not asserted): the median over
// 10 loads of the time from navigation to the first staked values shown,
// how many multicall rounds each load spends on all farms' public data, and
// where the time goes: the page's scripts, the first chain request, the
// public-data round sent and answered.
import { readFileSync } from 'node:fs'
import { startBrowser, startServer } from '../../harness.mjs'

const LOADS = 10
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
const rounds = []
/** Per load, milliseconds after navigation: each phase's moment. */
const phases = { 'document loaded': [], 'last script loaded before the round': [], 'first chain request sent': [], 'public round sent': [], 'public round answered': [] }
try {
  for (let i = 0; i < LOADS; i += 1) {
    const context = await browser.newContext()
    const page = await context.newPage()
    const blocks = []
    const at = {}
    let start = 0
    const mark = (name) => (at[name] ??= Date.now() - start)
    let lastScript = 0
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
    page.on('requestfinished', (request) => {
      if (request.resourceType() === 'script' && at['public round sent'] === undefined) lastScript = Date.now() - start
    })
    page.on('domcontentloaded', () => mark('document loaded'))
    start = Date.now()
    await page.goto(`${server.base}/earn/`, { waitUntil: 'commit' })
    await page.locator('tr.farm-row .farm-liquidity').first().waitFor({ timeout: 60_000 })
    times.push(Date.now() - start)
    at['last script loaded before the round'] = lastScript
    for (const name of Object.keys(phases)) phases[name].push(at[name] ?? NaN)
    const farms = await page.locator('tr.farm-row').count()
    const perBlock = new Map()
    for (const block of blocks) perBlock.set(block, (perBlock.get(block) ?? 0) + 1)
    rounds.push(Math.max(0, ...perBlock.values()))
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
console.log(`farm list first figures after navigation: median ${medianOf(times)} ms over ${LOADS} loads (min ${sorted[0]} ms, max ${sorted[LOADS - 1]} ms)`)
for (const [name, values] of Object.entries(phases)) console.log(`  ${name}: median ${medianOf(values)} ms`)
console.log(`multicall rounds per block for all farms' public data: max ${Math.max(...rounds)} (per load: ${rounds.join(', ')})`)
