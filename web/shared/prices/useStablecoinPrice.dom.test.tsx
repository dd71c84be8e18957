// @vitest-environment jsdom
import { renderHook } from '@testing-library/react'
import { afterEach, describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, ERC20Token, TradeType, type SmartTrade } from '../../exchange'
import { DEX, PLS, USDC } from '../testing/currencies'
import { useStablecoinPrice } from './useStablecoinPrice'

const search = vi.hoisted(() => ({ calls: [] as Record<string, unknown>[], trade: undefined as unknown }))
vi.mock('../../frame/routing/useBestAMMTrade', () => ({
  useBestAMMTrade: (params: Record<string, unknown>) => {
    search.calls.push(params)
    return { trade: params.enabled ? search.trade : undefined }
  },
}))
vi.mock('../../frame/chains/active/useActiveChainId', () => ({ useActiveChainId: () => ({ chainId: 369 }) }))
// the chain's USDC is the test USDC
vi.mock('./usdcToken', async () => {
  const { USDC: usdc } = await import('../testing/currencies')
  return { priceTokens: () => ({ usdc }) }
})

afterEach(() => {
  search.calls = []
  search.trade = undefined
})

const E18 = 10n ** 18n

describe('stable-coin price', () => {
  test('asks worker 2 for the trade buying 5 USDC with the currency, and prices it from that trade', () => {
    search.trade = {
      tradeType: TradeType.EXACT_OUTPUT,
      routes: [],
      inputAmount: CurrencyAmount.fromRawAmount(PLS, 100_000n * E18),
      outputAmount: CurrencyAmount.fromRawAmount(USDC, 5_000_000n),
    } as unknown as SmartTrade
    const { result } = renderHook(() => useStablecoinPrice(PLS))
    const asked = search.calls.at(-1)!
    expect(asked).toMatchObject({ tradeType: TradeType.EXACT_OUTPUT, type: 'api', maxHops: 3, maxSplits: 4, currency: PLS, baseCurrency: USDC, enabled: true })
    expect((asked.amount as CurrencyAmount<typeof USDC>).quotient).toBe(5_000_000n)
    expect(result.current?.quote(CurrencyAmount.fromRawAmount(PLS, 20_000n * E18)).quotient).toBe(1_000_000n)
  })

  test.each([
    { what: 'USDC itself is 1 without a search', currency: USDC, enabled: true, searched: false, oneUnit: 1_000_000n },
    {
      what: 'a currency of another chain is not priced',
      currency: new ERC20Token(1, DEX.address, 18, 'DEX', 'DEX'),
      enabled: true,
      searched: false,
      oneUnit: undefined,
    },
    { what: 'disabled: no search and no price', currency: DEX, enabled: false, searched: false, oneUnit: undefined },
  ])('$what', ({ currency, enabled, searched, oneUnit }) => {
    const { result } = renderHook(() => useStablecoinPrice(currency, { enabled }))
    expect(search.calls.at(-1)!.enabled).toBe(searched)
    expect(result.current?.quote(CurrencyAmount.fromRawAmount(currency, 10n ** BigInt(currency.decimals))).quotient).toBe(oneUnit)
  })
})
