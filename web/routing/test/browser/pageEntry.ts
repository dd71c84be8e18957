// The small page of the browser test: the real WorkerProxy against the real
// worker bundle, and the page-thread fallback when there is no Worker.
import { createStaticPoolProvider } from '../../candidates/staticPoolProvider'
import { quoteProviderForChain } from '../../chain/quoteProviderForChain'
import { getRoutingClient } from '../../chain/readClient'
import deployment from 'velkor-deployment'
import { configureRouting, type RoutingDeploymentJson } from '../../config/settings'
import { createWorkerGetBestTrade } from '../../worker/createWorkerGetBestTrade'
import type { MulticallChunkParams, RouterGetParams } from '../../worker/schema'
import { parseCurrency, parseCurrencyAmount, parsePool, serializeTrade } from '../../worker/serialization'
import { WorkerProxy } from '../../worker/WorkerProxy'

function startWorker(): Worker {
  return new Worker('/quote-worker.js', { name: 'quote-worker' })
}

/** Raw [id, command] round trips, to see the ids come back as sent. */
function rawReplies(worker: Worker, messages: unknown[], expected: number): Promise<unknown[]> {
  return new Promise((resolve) => {
    const replies: unknown[] = []
    const listener = (event: MessageEvent) => {
      replies.push(event.data)
      if (replies.length === expected) {
        worker.removeEventListener('message', listener)
        resolve(replies)
      }
    }
    worker.addEventListener('message', listener)
    for (const m of messages) worker.postMessage(m)
  })
}

async function viaWorker(params: RouterGetParams, chunk: MulticallChunkParams) {
  const worker = startWorker()
  const proxy = new WorkerProxy(worker)
  const [trade, chunkResult] = await Promise.all([proxy.getBestTrade(params), proxy.fetchChunk(chunk)])
  let malformed = 'resolved'
  try {
    await proxy.getBestTrade({ ...params, amount: { ...params.amount, value: '1.5' } })
  } catch (error) {
    malformed = error instanceof Error ? error.message : String(error)
  }
  const raw = await rawReplies(
    worker,
    [
      [100, { cmd: 'multicallChunk', params: chunk }],
      [101, { cmd: 'getBestTrade', params: { ...params, currency: { address: '0x12', decimals: 18, symbol: 'X' } } }],
      [102, { cmd: 'selfDestruct', params: {} }],
    ],
    3,
  )
  worker.terminate()
  return { trade, chunkResult, malformed, raw }
}

async function onPageThread(params: RouterGetParams) {
  configureRouting(deployment as RoutingDeploymentJson)
  const proxy = new WorkerProxy(typeof Worker === 'undefined' ? undefined : startWorker())
  const search = createWorkerGetBestTrade(proxy)
  const trade = await search(parseCurrencyAmount(369, params.amount), parseCurrency(369, params.currency), params.tradeType, {
    poolProvider: createStaticPoolProvider(params.candidatePools.map((p) => parsePool(369, p))),
    quoteProvider: quoteProviderForChain(369),
    gasPriceWei: () => getRoutingClient(369).getGasPrice(),
  })
  let failure = ''
  try {
    await search(parseCurrencyAmount(369, params.amount), parseCurrency(369, params.currency), params.tradeType, {
      poolProvider: createStaticPoolProvider([]),
      quoteProvider: quoteProviderForChain(369),
      gasPriceWei: 1n,
    })
  } catch (error) {
    failure = (error as Error).message
  }
  return { trade: trade ? serializeTrade(trade) : null, failure, hadWorker: Boolean(proxy.worker) }
}

;(window as unknown as { routingTest: unknown }).routingTest = { viaWorker, onPageThread }
