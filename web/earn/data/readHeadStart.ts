import type { BatchReader, ContractRead, ReadResult } from './reader'

/** A read started this long ago is too old to stand in for a new one. */
export const HEAD_START_MAX_AGE_MS = 10_000

const keyOf = (chainId: number, reads: readonly ContractRead[]) =>
  JSON.stringify([
    chainId,
    reads.map((r) => [r.address.toLowerCase(), r.functionName, (r.args ?? []).map((a) => (typeof a === 'string' ? a.toLowerCase() : String(a)))]),
  ])

/**
 * Batches sent before anything can use them: a page that knows its first
 * batch starts it while its scripts and store are still starting, and the
 * first identical batch of the same chain takes the round under way instead
 * of sending another. A taken round is forgotten, and one not taken in time
 * is dropped, so later batches always ask the chain.
 */
export function createReadHeadStart(now: () => number = Date.now) {
  const pending = new Map<string, { at: number; answer: Promise<readonly ReadResult[]> }>()
  return {
    start(chainId: number, reads: readonly ContractRead[], read: BatchReader): void {
      const key = keyOf(chainId, reads)
      const started = pending.get(key)
      if (started && now() - started.at <= HEAD_START_MAX_AGE_MS) return
      const answer = read(reads)
      // a failure is the taker's to report; unobserved it would be reported as unhandled
      answer.catch(() => undefined)
      pending.set(key, { at: now(), answer })
    },
    /**
     * Holds a round that was sent elsewhere (the page's early script) for the
     * same batch, as sent at `at`: the first identical batch takes it like a
     * started one. A round started here already is kept.
     */
    adopt(chainId: number, reads: readonly ContractRead[], answer: Promise<readonly ReadResult[]>, at: number): void {
      // observed even when not kept: a round nobody takes must not be reported as unhandled
      answer.catch(() => undefined)
      const key = keyOf(chainId, reads)
      const started = pending.get(key)
      if (started && now() - started.at <= HEAD_START_MAX_AGE_MS) return
      pending.set(key, { at, answer })
    },
    /** `read`, except that a batch started ahead for this chain is taken once. */
    reader(chainId: number, read: BatchReader): BatchReader {
      return (reads) => {
        const key = keyOf(chainId, reads)
        const started = pending.get(key)
        pending.delete(key)
        return started && now() - started.at <= HEAD_START_MAX_AGE_MS ? started.answer : read(reads)
      }
    },
  }
}
