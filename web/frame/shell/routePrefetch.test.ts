import { describe, expect, test } from 'vitest'
import { holdRoutePrefetch } from './routePrefetch'

function fakeWindow(readyState: DocumentReadyState) {
  const timers: { ms: number; run: () => void }[] = []
  let onLoad: (() => void) | undefined
  return {
    win: {
      document: { readyState },
      addEventListener: (_: 'load', listener: () => void) => (onLoad = listener),
      setTimeout: (run: () => void, ms: number) => timers.push({ run, ms }),
    },
    load: () => onLoad?.(),
    timers,
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0))

describe('held route prefetch', () => {
  test.each([
    ['a page still loading waits for its load event, then the delay', 'loading' as const, true],
    ['a page already loaded waits only for the delay', 'complete' as const, false],
  ])('%s', async (_, readyState, needsLoad) => {
    const calls: unknown[][] = []
    const router = { prefetch: async (...args: unknown[]) => void calls.push(args) }
    const page = fakeWindow(readyState)
    holdRoutePrefetch(router as never, page.win, 500)
    const done = (router.prefetch as (...a: unknown[]) => Promise<void>)('/swap', '/swap', { locale: undefined })
    await settle()
    expect(calls).toEqual([])
    expect(page.timers).toHaveLength(needsLoad ? 0 : 1)
    page.load()
    expect(page.timers.map((t) => t.ms)).toEqual([500])
    await settle()
    expect(calls).toEqual([]) // not before the delay has passed
    page.timers[0].run()
    await done
    expect(calls).toEqual([['/swap', '/swap', { locale: undefined }]])
  })

  test('a prefetch asked after the release runs at once and keeps its failure', async () => {
    const router = { prefetch: async (route: string) => Promise.reject(new Error(`no ${route}`)) }
    const page = fakeWindow('complete')
    holdRoutePrefetch(router as never, page.win, 0)
    page.timers[0].run()
    await expect((router.prefetch as (r: string) => Promise<void>)('/pool')).rejects.toThrow('no /pool')
  })
})
