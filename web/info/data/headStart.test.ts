import { describe, expect, it, vi } from 'vitest'
import { createHeadStart } from './headStart'

describe('head start', () => {
  it('hands a started request to the first query of its key, and asks again after that', async () => {
    const headStart = createHeadStart()
    let sent = 0
    const query = { queryKey: ['info', 369, 'protocolData'], queryFn: vi.fn(async () => ++sent) }
    headStart.start(query)
    headStart.start(query) // started twice, sent once
    expect(query.queryFn).toHaveBeenCalledTimes(1)
    expect(await headStart.take({ ...query, queryKey: ['info', 369, 'protocolData'] })).toBe(1)
    expect(await headStart.take(query)).toBe(2)
    expect(query.queryFn).toHaveBeenCalledTimes(2)
  })

  it('does not hand a request to a query of another key', async () => {
    const headStart = createHeadStart()
    headStart.start({ queryKey: ['a'], queryFn: async () => 'a' })
    expect(await headStart.take({ queryKey: ['b'], queryFn: async () => 'b' })).toBe('b')
    expect(await headStart.take({ queryKey: ['a'], queryFn: async () => 'again' })).toBe('a')
  })
})
