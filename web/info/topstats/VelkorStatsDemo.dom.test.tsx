// @vitest-environment jsdom
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, cleanup, render, screen, within } from '@testing-library/react'
import type { ReactElement, ReactNode } from 'react'
import { afterEach, describe, expect, test, vi } from 'vitest'
import { Token } from '../../exchange'
import { ethereumTokens, WNATIVE } from '../../frame/chains/tokens'

const HEX = ethereumTokens.hex!.address.toLowerCase()
const WPLS = WNATIVE[369]!.address.toLowerCase()
const PAIR = '0x00000000000000000000000000000000000000aa'

const api = vi.hoisted(() => ({ pairs: [] as unknown[], modal: undefined as ReactElement | undefined }))
vi.mock('wagmi', () => ({ useAccount: () => ({ address: undefined }) }))
vi.mock('../../frame/balances/hooks', () => ({ useCurrencyBalance: () => undefined }))
vi.mock('../../frame/shell/meta/Layout_Page', () => ({ Layout_Page: ({ children }: { children: ReactNode }) => <main>{children}</main> }))
// the token dialog is the frame's; the test picks a token through the callback the page hands it
vi.mock('../../frame/ui/modal/useModal', () => ({
  Modal_useModal: (modal: ReactElement) => {
    if ((modal.props as { onCurrencySelect?: unknown }).onCurrencySelect) api.modal = modal
    return [() => undefined, () => undefined]
  },
}))
vi.mock('../hooks/infoSource', async () => {
  const { fakeFetch: fake, testSource: source } = await import('../data/testing/fakeFetch')
  return { getInfoSource: () => source(fake(() => ({ pairs: api.pairs }))) }
})

const { VelkorStatsDemo } = await import('./VelkorStatsDemo')

afterEach(() => {
  cleanup()
  api.pairs = []
  api.modal = undefined
})

const pair = (dexId: string, base: string, quote: string) => ({
  chainId: '369',
  dexId,
  pairAddress: PAIR,
  baseToken: { address: base },
  quoteToken: { address: quote },
  priceUsd: '0.005',
  priceChange: { h24: -3.456 },
  volume: { h24: 12345.6 },
  liquidity: { usd: 987654 },
  fdv: 1_000_000,
})

function show() {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <VelkorStatsDemo />
    </QueryClientProvider>,
  )
}

describe('top stats page', () => {
  test('the token is picked with the standard field, labelled "Token", without a USD value or a maximum', () => {
    show()
    const panel = document.getElementById('token-select')!
    expect(panel).not.toBeNull()
    expect(within(panel).getByText('Token')).toBeDefined()
    expect(within(panel).getByText('HEX')).toBeDefined()
    expect(within(panel).getByTitle('Token Amount')).toBeDefined()
    expect(within(panel).queryByText(/^~?\$/)).toBeNull()
    expect(within(panel).queryByText(/max/i)).toBeNull()
    expect(screen.getByRole('heading', { name: 'Velkor Token Stats (PulseChain Only)' })).toBeDefined()
  })

  test.each([
    {
      what: 'the exchange pair of HEX and the wrapped native token',
      pairs: [pair('velkor', WPLS, HEX)],
      shown: ['$5.00e-3', '-3.46%', '$12,346', '$987,654', '$1,000,000', 'DexScreener ↗'],
    },
    { what: 'only pairs of other exchanges', pairs: [pair('otherdex', HEX, WPLS)], shown: ['-', '+0.00%', '-', '-', '-', '-'] },
    { what: 'an exchange pair against another quote', pairs: [pair('velkor', HEX, PAIR)], shown: ['-', '+0.00%', '-', '-', '-', '-'] },
  ])('figures from $what', async ({ pairs, shown }) => {
    api.pairs = pairs
    show()
    const stats = await screen.findByTestId('token-stats')
    await vi.waitFor(() => expect(within(stats).queryByText('Loading...')).toBeNull())
    const values = [...stats.children].map((column) => column.lastElementChild!.textContent)
    expect(values).toEqual(shown)
    const captions = [...stats.children].map((column) => column.firstElementChild!.textContent)
    expect(captions).toEqual(['Price (Velkor)', '24h Change', '24h Volume', 'Liquidity', 'FDV', 'Source'])
  })

  test('picking the wrapped native token finds no pair, since a pair needs two different tokens', async () => {
    api.pairs = [pair('velkor', WPLS, HEX)]
    show()
    await vi.waitFor(() => expect(within(screen.getByTestId('token-stats')).queryByText('DexScreener ↗')).not.toBeNull())
    const wpls = new Token(369, WNATIVE[369]!.address, 18, 'WPLS', 'Wrapped Pulse')
    act(() => (api.modal!.props as { onCurrencySelect: (t: Token) => void }).onCurrencySelect(wpls))
    await vi.waitFor(() => expect(within(screen.getByTestId('token-stats')).queryByText('DexScreener ↗')).toBeNull())
    expect(within(document.getElementById('token-select')!).getByText('WPLS')).toBeDefined()
  })
})
