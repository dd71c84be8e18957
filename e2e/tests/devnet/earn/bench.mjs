// Farm list figures on the devnet, printed (not asserted): the median over
// 10 loads of the time from navigation to the first staked values shown,
// and how many multicall rounds each load spends on all farms' public data.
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
try {
  for (let i = 0; i < LOADS; i += 1) {
    const context = await browser.newContext()
    const page = await context.newPage()
    const blocks = []
    page.on('request', (request) => {
      if (request.method() === 'POST') blocks.push(...publicFarmRounds(request.postData()))
    })
    const start = Date.now()
    await page.goto(`${server.base}/earn/`, { waitUntil: 'commit' })
    await page.locator('tr.farm-row .farm-liquidity').first().waitFor({ timeout: 60_000 })
    times.push(Date.now() - start)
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
const sorted = [...times].sort((a, b) => a - b)
const median = (sorted[4] + sorted[5]) / 2
console.log(`farm list first figures after navigation: median ${median} ms over ${LOADS} loads (min ${sorted[0]} ms, max ${sorted[LOADS - 1]} ms)`)
console.log(`multicall rounds per block for all farms' public data: max ${Math.max(...rounds)} (per load: ${rounds.join(', ')})`)
