// @vitest-environment jsdom
import { cleanup, render } from '@testing-library/react'
import { afterEach, describe, expect, test, vi } from 'vitest'

const router = { isReady: false, query: {} as Record<string, string | string[]> }
vi.mock('next/router', () => ({ useRouter: () => router }))
const { queryFromSearch, useAddressQuery } = await import('./useAddressQuery')

describe('a search string read as the router reads it', () => {
  test.each([
    ['', {}],
    ['?currency=PLS', { currency: 'PLS' }],
    ['?currency=PLS&currency=0xabc&currency=500', { currency: ['PLS', '0xabc', '500'] }],
    ['?tokenId=7&fee=3000', { tokenId: '7', fee: '3000' }],
    ['?currency=a%26b&x=1+2&empty=', { currency: 'a&b', x: '1 2', empty: '' }],
  ])('%s', (search, expected) => {
    expect(queryFromSearch(search)).toEqual(expected)
  })
})

describe('the page query before and after the router is ready', () => {
  let seen: ReturnType<typeof useAddressQuery> | undefined
  function Probe() {
    seen = useAddressQuery()
    return null
  }
  afterEach(cleanup)

  test('before the router is ready the address names it', () => {
    window.history.replaceState(null, '', '/add/?currency=PLS&currency=0xabc&currency=500')
    render(<Probe />)
    expect(seen).toEqual({ isReady: true, query: { currency: ['PLS', '0xabc', '500'] } })
  })

  test("once ready the router's own query holds", () => {
    Object.assign(router, { isReady: true, query: { currency: 'USDC' } })
    render(<Probe />)
    expect(seen).toEqual({ isReady: true, query: { currency: 'USDC' } })
  })
})
