// Checks the quote worker of a static export against the devnet in Chromium:
// the export's own quote-worker chunk, started from its root page, answers a
// getBestTrade with a trade. The export must be built for the devnet
// (DEPLOYMENT=devnet) with the node at the port it is started on here:
//   DEVNET_PORT=48545 bash devnet/scripts/with-devnet.sh \
//     npx --prefix web vite-node web/routing/scripts/checkExportedWorker.ts <site dir>
import fs from 'node:fs'
import http from 'node:http'
import path from 'node:path'
import { createRequire } from 'node:module'
import { createPublicClient, http as httpTransport, type PublicClient } from 'viem'
import { CurrencyAmount, ERC20Token, TradeType } from '../../exchange'
import { configureRouting, type RoutingDeploymentJson } from '../config/settings'
import { createOnChainPoolProvider } from '../candidates/candidatePools'
import { serializeCurrency, serializeCurrencyAmount, serializePool } from '../worker/serialization'

const siteDir = path.resolve(process.argv[2] ?? '')
const chunks = path.join(siteDir, '_next/static/chunks')
const workerFiles = fs.existsSync(chunks) ? fs.readdirSync(chunks).filter((f) => /^quote-worker\.[0-9a-f]+\.js$/.test(f)) : []
if (workerFiles.length !== 1) throw new Error(`expected one quote-worker chunk in ${chunks}, found ${workerFiles.length}`)

const json = JSON.parse(fs.readFileSync(process.env.DEVNET_SETTINGS!, 'utf8'))
configureRouting(json as RoutingDeploymentJson)
const client = createPublicClient({ transport: httpTransport(process.env.DEVNET_RPC_URL!) }) as PublicClient
const token = (key: string) => new ERC20Token(369, json.tokens[key].address, json.tokens[key].decimals, json.tokens[key].symbol)

const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' }

async function main() {
  const amount = CurrencyAmount.fromRawAmount(token('wpls'), 5000n * 10n ** 18n)
  const offline = async () => Promise.reject(new Error('offline'))
  const pools = await createOnChainPoolProvider({ client, fetchImpl: offline }).getCandidatePools({ currencyA: amount.currency, currencyB: token('usdc') })
  const params = {
    chainId: 369,
    tradeType: TradeType.EXACT_INPUT,
    amount: serializeCurrencyAmount(amount),
    currency: serializeCurrency(token('usdc')),
    candidatePools: pools.map(serializePool),
  }
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent((req.url ?? '/').split('?')[0])
    let file = path.join(siteDir, path.normalize(urlPath))
    if (!file.startsWith(siteDir)) return void res.writeHead(400).end()
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html')
    if (!fs.existsSync(file)) return void res.writeHead(404).end()
    res.writeHead(200, { 'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream' }).end(fs.readFileSync(file))
  })
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve))
  const origin = `http://127.0.0.1:${(server.address() as { port: number }).port}`
  const require = createRequire(import.meta.url)
  const { chromium } = require('playwright-core')
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  })
  try {
    const page = await browser.newPage()
    await page.route((url: URL) => !['127.0.0.1', 'localhost'].includes(url.hostname), (route: { abort(): Promise<void> }) => route.abort())
    await page.goto(`${origin}/`)
    const started = Date.now()
    const reply = await page.evaluate(
      ([file, p]: [string, unknown]) =>
        new Promise((resolve) => {
          const worker = new Worker(`/_next/static/chunks/${file}`, { name: 'quote-worker' })
          worker.addEventListener('message', (event) => resolve(event.data))
          worker.addEventListener('error', (event) => resolve(['error', String(event.message)]))
          worker.postMessage([0, { cmd: 'getBestTrade', params: p }])
        }),
      [workerFiles[0], params],
    )
    const [id, answer] = reply as [number, { success: boolean; result?: { outputAmount: { value: string }; routes: unknown[] }; error?: unknown }]
    if (id !== 0 || !answer.success) throw new Error(`worker answered ${JSON.stringify(reply)}`)
    console.log(`${workerFiles[0]}: trade of 5000 WPLS -> ${answer.result!.outputAmount.value} raw USDC over ${answer.result!.routes.length} route(s) in ${Date.now() - started} ms`)
  } finally {
    await browser.close()
    server.close()
  }
}

main().catch((error) => {
  console.error(error)
  process.exit(1)
})
