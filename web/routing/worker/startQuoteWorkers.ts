import { WorkerProxy } from './WorkerProxy'

let workers: [WorkerProxy, WorkerProxy] | undefined

function createQuoteWorker(): Worker | undefined {
  if (typeof window === 'undefined' || typeof Worker === 'undefined') return undefined
  try {
    // the options object must name the worker: the build emits one quote-worker chunk for this call
    return new Worker(new URL('../quote-worker.ts', import.meta.url), { name: 'quote-worker' })
  } catch (error) {
    console.error('Failed to start the quote worker:', error)
    return undefined
  }
}

/**
 * Starts the two quote workers (swap searches, and the stable-coin price).
 * Called once by the application shell; later calls return the same pair.
 * Without worker support both proxies have no worker and searches run on
 * the page's thread.
 */
export function startQuoteWorkers(): [WorkerProxy, WorkerProxy] {
  if (!workers) workers = [new WorkerProxy(createQuoteWorker()), new WorkerProxy(createQuoteWorker())]
  return workers
}

/** The proxy of worker 1 ("quoter" and "auto" searches) or worker 2 ("api"). */
export function getQuoteWorker(which: 1 | 2): WorkerProxy {
  return startQuoteWorkers()[which - 1]
}
