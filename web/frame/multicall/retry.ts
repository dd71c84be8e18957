import { RetryableError } from '../../routing/chain/fetchChunk'

export class CancelledError extends Error {
  public readonly isCancelledError = true as const
  constructor() {
    super('Cancelled')
  }
}

export interface RetryOptions {
  n: number
  minWait: number
  maxWait: number
  delay?: number
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms))

/** Runs fn, retrying RetryableErrors up to n times (n may be Infinity) with a random wait between tries. */
export function retry<T>(fn: () => Promise<T>, { n, minWait, maxWait, delay }: RetryOptions): { promise: Promise<T>; cancel: () => void } {
  let completed = false
  let rejectCancelled: (error: Error) => void = () => undefined
  const promise = new Promise<T>((resolve, reject) => {
    rejectCancelled = reject
    ;(async () => {
      if (delay) await sleep(delay)
      let left = n
      for (;;) {
        if (completed) return
        try {
          const result = await fn()
          if (!completed) {
            completed = true
            resolve(result)
          }
          return
        } catch (error) {
          if (completed) return
          if (left <= 0 || !(error instanceof RetryableError)) {
            completed = true
            reject(error)
            return
          }
          left -= 1
        }
        await sleep(Math.round(minWait + Math.random() * (maxWait - minWait)))
      }
    })()
  })
  return {
    promise,
    cancel: () => {
      if (completed) return
      completed = true
      rejectCancelled(new CancelledError())
    },
  }
}
