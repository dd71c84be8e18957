import type { BestTradeResult, ChunkResult, WorkerCommand, WorkerReply } from './protocol'
import type { MulticallChunkParams, RouterGetParams } from './schema'

/** What the proxy needs of a worker; a real Worker fits, and so does a test double. */
export interface WorkerLike {
  postMessage(message: unknown): void
  addEventListener(type: 'message', listener: (event: MessageEvent) => void): void
  removeEventListener(type: 'message', listener: (event: MessageEvent) => void): void
}

export const WORKER_NOT_INITIALIZED = 'Worker not initialized'

/**
 * The page's side of a quote worker: each request gets the next id and
 * resolves with the reply carrying that id, whatever order replies come in.
 */
export class WorkerProxy {
  private nextId = 0

  public constructor(public readonly worker?: WorkerLike | null) {}

  public postMessage<T>(command: WorkerCommand): Promise<T> {
    const worker = this.worker
    if (!worker) return Promise.reject(new Error(WORKER_NOT_INITIALIZED))
    const id = this.nextId++
    return new Promise<T>((resolve, reject) => {
      const listener = (event: MessageEvent) => {
        const data = event.data
        if (!Array.isArray(data) || data[0] !== id) return
        worker.removeEventListener('message', listener)
        const reply = data[1] as WorkerReply<T>
        if (reply?.success) resolve(reply.result)
        else reject(typeof reply?.error === 'string' ? new Error(reply.error) : reply?.error)
      }
      worker.addEventListener('message', listener)
      worker.postMessage([id, command])
    })
  }

  public getBestTrade(params: RouterGetParams): Promise<BestTradeResult> {
    return this.postMessage<BestTradeResult>({ cmd: 'getBestTrade', params })
  }

  public fetchChunk(params: MulticallChunkParams): Promise<ChunkResult> {
    return this.postMessage<ChunkResult>({ cmd: 'multicallChunk', params })
  }
}
