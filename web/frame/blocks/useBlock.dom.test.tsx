// @vitest-environment jsdom
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, cleanup, render } from '@testing-library/react'
import type { ReactNode } from 'react'
import { afterEach, describe, expect, test, vi } from 'vitest'

type OnBlock = (block: { number: bigint; timestamp: bigint }) => void
let emit: OnBlock | undefined
vi.mock('../chains/active/useActiveChainId', () => ({ useActiveChainId: () => ({ chainId: 369 }) }))
vi.mock('../chains/clients', () => ({
  getViemClients: () => ({
    watchBlocks: ({ onBlock }: { onBlock: OnBlock }) => {
      emit = onBlock
      return () => (emit = undefined)
    },
  }),
}))
const { noteChainHead } = await import('./knownHead')
const { useCurrentBlock, useCurrentBlockTimestamp, useInitialBlock, usePollBlockNumber } = await import('./useBlock')

const seen: { block: number; time: number; initial: number }[] = []
function Probe() {
  usePollBlockNumber()
  seen.push({ block: useCurrentBlock(), time: useCurrentBlockTimestamp(), initial: useInitialBlock() })
  return null
}
const mount = () => {
  const client = new QueryClient()
  const wrap = (children: ReactNode) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  render(wrap(<Probe />))
}
const now = () => seen[seen.length - 1]
// the query cache tells its observers after the current task: let that pass inside act
const settle = (change: () => void) =>
  act(async () => {
    change()
    await new Promise((resolve) => setTimeout(resolve, 0))
  })

afterEach(() => {
  cleanup()
  seen.length = 0
})

// The head map is module state: each case uses heads above the previous case's.
describe('the current block before the watcher reports', () => {
  test('a head learned before the shell mounted is the current block at once; time and initial block wait for the watcher', async () => {
    noteChainHead(369, 100)
    mount()
    expect(seen[0]).toEqual({ block: 100, time: 0, initial: 0 })
    expect(now()).toEqual({ block: 100, time: 0, initial: 0 })
    await settle(() => emit?.({ number: 100n, timestamp: 5000n }))
    expect(now()).toEqual({ block: 100, time: 5000, initial: 100 })
  })

  test('a head learned later moves it forward; older heads, other chains and a watcher block older than the head do not', async () => {
    mount()
    await settle(() => noteChainHead(369, 120))
    expect(now().block).toBe(120)
    await settle(() => {
      noteChainHead(369, 110)
      noteChainHead(1, 500)
    })
    expect(now().block).toBe(120)
    await settle(() => emit?.({ number: 119n, timestamp: 1n }))
    expect(now()).toEqual({ block: 120, time: 0, initial: 0 })
    await settle(() => emit?.({ number: 121n, timestamp: 6000n }))
    expect(now()).toEqual({ block: 121, time: 6000, initial: 121 })
  })

  test('a malformed head is ignored', async () => {
    mount()
    await settle(() => {
      noteChainHead(369, Number.NaN)
      noteChainHead(369, -1)
      noteChainHead(369, 2 ** 60)
    })
    expect(now().block).toBe(120)
  })
})
