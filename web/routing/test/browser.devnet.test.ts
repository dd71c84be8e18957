import { afterAll, beforeAll, describe, expect, test } from 'vitest'
import fs from 'node:fs'
import http from 'node:http'
import os from 'node:os'
import path from 'node:path'
import { createRequire } from 'node:module'
import { build } from 'esbuild'
import { encodeFunctionData, parseAbi } from 'viem'
import { CurrencyAmount, TradeType } from '../../exchange'
import { createOnChainPoolProvider } from '../candidates/candidatePools'
import { clearTokenPriceCache, type FetchLike } from '../candidates/tokenPrices'
import { quoteProviderForChain } from '../chain/quoteProviderForChain'
import { getBestTrade } from '../search/getBestTrade'
import { serializeCurrency, serializeCurrencyAmount, serializePool, type SerializedTrade } from '../worker/serialization'
import { loadDevnet, stablePriceApi } from './devnet'

// The browser is the system's Chromium, driven by playwright-core.
const require = createRequire(import.meta.url)

const { chromium } = require('playwright-core') as { chromium: any }
const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
]

let dir: string
let server: http.Server
let origin: string

let browser: any
let params: Record<string, unknown>
let chunk: Record<string, unknown>

async function bundle(outDir: string) {
  const common = {
    bundle: true,
    platform: 'browser' as const,
    target: 'es2020',
    alias: { 'velkor-deployment': process.env.DEVNET_SETTINGS! },
    define: { 'process.env.NODE_ENV': '"production"' },
    logLevel: 'error' as const,
  }
  await build({ ...common, entryPoints: [path.join(__dirname, '../quote-worker.ts')], outfile: path.join(outDir, 'quote-worker.js'), format: 'iife' })
  await build({ ...common, entryPoints: [path.join(__dirname, 'browser/pageEntry.ts')], outfile: path.join(outDir, 'page.js'), format: 'iife' })
  // the worker URL the start-up code builds from its own module URL resolves to /quote-worker.ts here
  await build({
    ...common,
    entryPoints: [path.join(__dirname, 'browser/hooksEntry.tsx')],
    outfile: path.join(outDir, 'hooks.js'),
    format: 'iife',
    jsx: 'automatic',
    define: { ...common.define, 'import.meta.url': 'location.href' },
  })
  fs.copyFileSync(path.join(outDir, 'quote-worker.js'), path.join(outDir, 'quote-worker.ts'))
  const page = (before: string, script = 'page.js') =>
    `<!doctype html><html><head><meta charset="utf-8"></head><body><div id="root"></div><script>${before}</script><script src="/${script}"></script></body></html>`
  fs.writeFileSync(path.join(outDir, 'index.html'), page(''))
  fs.writeFileSync(path.join(outDir, 'no-worker.html'), page('delete window.Worker'))
  // counts the workers the application starts, by name
  fs.writeFileSync(
    path.join(outDir, 'hooks.html'),
    page(
      'window.workerNames = []; const W = window.Worker; window.Worker = class extends W { constructor(u, o) { super(u, o); window.workerNames.push(o && o.name) } }',
      'hooks.js',
    ),
  )
}

beforeAll(async () => {
  const { client, token, json } = loadDevnet()
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'routing-browser-'))
  await bundle(dir)
  server = http.createServer((req, res) => {
    const name = path.basename((req.url ?? '/').split('?')[0]) || 'index.html'
    const file = path.join(dir, name)
    if (!fs.existsSync(file)) return void res.writeHead(404).end()
    res.writeHead(200, { 'content-type': name.endsWith('.html') ? 'text/html' : 'text/javascript' }).end(fs.readFileSync(file))
  })
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve))
  origin = `http://127.0.0.1:${(server.address() as { port: number }).port}`

  const amount = CurrencyAmount.fromRawAmount(token('wpls'), 5000n * 10n ** 18n)
  const provider = createOnChainPoolProvider({ client, fetchImpl: stablePriceApi([json.tokens.usdc.address, json.tokens.dai.address]) })
  const pools = await provider.getCandidatePools({ currencyA: amount.currency, currencyB: token('usdc') })
  params = {
    chainId: 369,
    tradeType: TradeType.EXACT_INPUT,
    amount: serializeCurrencyAmount(amount),
    currency: serializeCurrency(token('usdc')),
    candidatePools: pools.map(serializePool),
  }
  const decimals = parseAbi(['function decimals() view returns (uint8)'])
  chunk = {
    chainId: 369,
    chunk: [{ address: token('usdc').address, callData: encodeFunctionData({ abi: decimals, functionName: 'decimals' }) }],
    minBlockNumber: (await client.getBlockNumber()).toString(),
  }
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS })
})

afterAll(async () => {
  await browser?.close()
  await new Promise((resolve) => server?.close(resolve))
  if (dir) fs.rmSync(dir, { recursive: true, force: true })
})

async function open(file: string, ready = 'routingTest') {
  const page = await browser.newPage()
  const errors: string[] = []
  page.on('pageerror', (e: unknown) => errors.push(String(e)))
  // nothing leaves this machine: the price API the settings name is answered here
  await page.route(
    (url: URL) => !['127.0.0.1', 'localhost'].includes(url.hostname),
    (route: any) => {
      const items = decodeURIComponent(route.request().url().split('/prices/current/')[1] ?? '')
        .split(',')
        .filter(Boolean)
      return route.fulfill({
        status: 200,
        contentType: 'application/json',
        body: JSON.stringify({ coins: Object.fromEntries(items.map((i) => [i, { price: 1 }])) }),
      })
    },
  )
  await page.goto(`${origin}/${file}`)
  await page.waitForFunction((name: string) => name in window, ready)
  return { page, errors }
}

/** The trade the page should show: getBestTrade in Node over the chain's candidate pools at the latest block. */
async function directSearch(raw: bigint) {
  const { client, token } = loadDevnet()
  const everythingAtOne: FetchLike = async (url: string) => {
    const items = decodeURIComponent(url.split('/prices/current/')[1] ?? '')
      .split(',')
      .filter(Boolean)
    return { ok: true, status: 200, json: async () => ({ coins: Object.fromEntries(items.map((i) => [i, { price: 1 }])) }) }
  }
  clearTokenPriceCache()
  const trade = await getBestTrade(CurrencyAmount.fromRawAmount(token('wpls'), raw), token('usdc'), TradeType.EXACT_INPUT, {
    poolProvider: createOnChainPoolProvider({ client, fetchImpl: everythingAtOne }),
    quoteProvider: quoteProviderForChain(369, client),
    gasPriceWei: await client.getGasPrice(),
    blockNumber: await client.getBlockNumber(),
  })
  if (!trade) throw new Error('the direct search found no trade')
  return trade
}

describe('quote worker in Chromium', () => {
  test('answers getBestTrade and multicallChunk with matching ids and rejects malformed requests', async () => {
    const { page, errors } = await open('index.html')
    const out = (await page.evaluate(([p, c]: unknown[]) => (window as any).routingTest.viaWorker(p, c), [params, chunk] as const)) as {
      trade: SerializedTrade
      chunkResult: { results: { returnData: string }[] }
      malformed: string
      raw: [number, { success: boolean; error?: string }][]
    }
    expect(BigInt(out.trade.outputAmount.value) > 0n).toBe(true)
    expect(out.trade.routes.reduce((s, r) => s + r.percent, 0)).toBe(100)
    expect(BigInt(out.chunkResult.results[0].returnData)).toBe(6n)
    expect(out.malformed).toMatch(/regex|Invalid/i)
    const byId = new Map(out.raw.map(([id, reply]) => [id, reply]))
    expect([...byId.keys()].sort()).toEqual([100, 101, 102])
    expect(byId.get(100)!.success).toBe(true)
    expect(byId.get(101)!.success).toBe(false)
    expect(byId.get(102)).toEqual({ success: false, error: 'Unknown command: selfDestruct' })
    expect(errors).toEqual([])
    await page.close()
  })

  test('without Worker the page searches on its own thread, and its failure reads "Quote failed: …"', async () => {
    const { page } = await open('no-worker.html')
    const out = (await page.evaluate((p: unknown) => (window as any).routingTest.onPageThread(p), params)) as {
      trade: SerializedTrade
      failure: string
      hadWorker: boolean
    }
    expect(out.hadWorker).toBe(false)
    expect(BigInt(out.trade.outputAmount.value) > 0n).toBe(true)
    expect(out.failure).toBe('Quote failed: Cannot find any pools for WPLS <-> USDC swap')
    await page.close()
  })

  test('the trade hooks search through worker 1 started with the application, and the V1 quote answers', async () => {
    const { page, errors } = await open('hooks.html', 'setAmount')
    await page.evaluate(() => (window as any).setAmount('5000000000000000000000'))
    await page.waitForFunction(() => (window as any).hookState?.output !== undefined || (window as any).hookState?.error, undefined, { timeout: 60_000 })
    const state = await page.evaluate(() => (window as any).hookState)
    expect(state.error).toBeNull()
    expect(state.input).toBe('5000000000000000000000')
    expect(state.isLoading).toBe(false)
    // the same search in Node over the chain's candidate pools (every coin priced at 1, as the page's price API answers here)
    const direct = await directSearch(5000n * 10n ** 18n)
    expect([state.output, state.routePercents]).toEqual([direct.outputAmount.quotient.toString(), direct.routes.map((r) => r.percent)])
    expect(await page.evaluate(() => (window as any).workerNames)).toEqual(['quote-worker', 'quote-worker'])
    await page.waitForFunction(() => (window as any).v1State?.output !== undefined, undefined, { timeout: 30_000 })
    expect(BigInt(await page.evaluate(() => (window as any).v1State.output)) > 0n).toBe(true)

    // a new amount: the old trade stays as a placeholder (loading) until the new one arrives
    const before = await page.evaluate(() => (window as any).hookHistory.length)
    await page.evaluate(() => (window as any).setAmount('7000000000000000000000'))
    await page.waitForFunction(() => (window as any).hookState?.input === '7000000000000000000000' && !(window as any).hookState.isLoading, undefined, {
      timeout: 60_000,
    })
    const between = ((await page.evaluate(() => (window as any).hookHistory)) as { input?: string; output?: string; isLoading: boolean }[]).slice(before)
    const newTrade = between.findIndex((s) => s.input === '7000000000000000000000')
    expect(newTrade).toBeGreaterThan(0)
    // until then the previous trade stays on screen, never an empty one, and is marked loading once the new search starts
    const waiting = between.slice(0, newTrade)
    expect(new Set(waiting.map((s) => JSON.stringify([s.input, s.output])))).toEqual(new Set([JSON.stringify(['5000000000000000000000', state.output])]))
    expect(waiting.some((s) => s.isLoading)).toBe(true)
    const next = between.at(-1)!
    const directNext = await directSearch(7000n * 10n ** 18n)
    expect(next.output).toBe(directNext.outputAmount.quotient.toString())
    expect(errors).toEqual([])
    await page.close()
  })
})
