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
import { serializeCurrency, serializeCurrencyAmount, serializePool, type SerializedTrade } from '../worker/serialization'
import { loadDevnet, stablePriceApi } from './devnet'

// playwright-core comes with the devnet's tools; the browser is the system's Chromium.
const require = createRequire(import.meta.url)
// eslint-disable-next-line @typescript-eslint/no-explicit-any
const { chromium } = require(path.resolve(__dirname, '../../../devnet/node_modules/playwright-core')) as { chromium: any }
const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic']

let dir: string
let server: http.Server
let origin: string
// eslint-disable-next-line @typescript-eslint/no-explicit-any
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
  const page = (before: string) => `<!doctype html><html><head><meta charset="utf-8"></head><body><script>${before}</script><script src="/page.js"></script></body></html>`
  fs.writeFileSync(path.join(outDir, 'index.html'), page(''))
  fs.writeFileSync(path.join(outDir, 'no-worker.html'), page('delete window.Worker'))
}

beforeAll(async () => {
  const { client, token, json } = loadDevnet()
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'routing-browser-'))
  await bundle(dir)
  server = http.createServer((req, res) => {
    const name = path.basename((req.url ?? '/').split('?')[0]) || 'index.html'
    const file = path.join(dir, name)
    if (!fs.existsSync(file)) return void res.writeHead(404).end()
    res.writeHead(200, { 'content-type': name.endsWith('.js') ? 'text/javascript' : 'text/html' }).end(fs.readFileSync(file))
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

async function open(file: string) {
  const page = await browser.newPage()
  const errors: string[] = []
  page.on('pageerror', (e: unknown) => errors.push(String(e)))
  await page.goto(`${origin}/${file}`)
  await page.waitForFunction(() => 'routingTest' in window)
  return { page, errors }
}

describe('quote worker in Chromium', () => {
  test('answers getBestTrade and multicallChunk with matching ids and rejects malformed requests', async () => {
    const { page, errors } = await open('index.html')
    const out = (await page.evaluate(
      ([p, c]: unknown[]) => (window as any).routingTest.viaWorker(p, c),
      [params, chunk] as const,
    )) as { trade: SerializedTrade; chunkResult: { results: { returnData: string }[] }; malformed: string; raw: [number, { success: boolean; error?: string }][] }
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
})
