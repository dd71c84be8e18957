import { describe, expect, test, vi } from 'vitest'
import { fetchDexscreenerChart, synthesizeChart } from './chartPoints'
import { fetchNativeUsdPrice } from './nativePrice'
import { fetchDexscreenerPairData } from './pairData'
import { tokenPairsUrl, type FetchLike } from './tokenPairs'

const API = 'http://127.0.0.1:9/'
const TOKEN = '0x00000000000000000000000000000000000000d1'
const WPLS = '0xA1077a294dDE1B09bB078844df40758a5D0f9a27'
const USDC = '0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07'

function answering(status: number, body: unknown, statusText = 'Not Found'): FetchLike & { urls: string[] } {
  const urls: string[] = []
  const fn = (async (url: string) => {
    urls.push(url)
    return { ok: status >= 200 && status < 300, statusText, json: async () => body }
  }) as FetchLike & { urls: string[] }
  fn.urls = urls
  return fn
}

const NOW_MS = 1_800_000_000_500
const deps = (fetch: FetchLike) => ({ fetch, now: () => NOW_MS, random: () => 0.5 })

describe('token-pairs path', () => {
  test('every chain is asked for as pulsechain, and the address cannot change the path', () => {
    expect(tokenPairsUrl(API, 369, TOKEN)).toBe(`http://127.0.0.1:9/token-pairs/v1/pulsechain/${TOKEN}`)
    expect(tokenPairsUrl(API, 1, TOKEN)).toBe(`http://127.0.0.1:9/token-pairs/v1/pulsechain/${TOKEN}`)
    expect(() => tokenPairsUrl(API, 369, '../../latest/dex/search?q=x')).toThrow('Not a token address')
  })
})

describe('chart points', () => {
  test('96 points, 15 minutes apart, ending 15 minutes before now; the first is the price a day ago', () => {
    const points = synthesizeChart(1.1, 10, 1_800_000_000, () => 0.5)
    expect(points).toHaveLength(96)
    expect(points[0].time).toBe(1_800_000_000 - 96 * 900)
    expect(points[95].time).toBe(1_800_000_000 - 900)
    expect(points[0].value).toBeCloseTo(1, 12)
  })

  test('no change: a flat walk whose wiggle stays within 5 % of the price', () => {
    const points = synthesizeChart(2, 0, 0, Math.random)
    for (const { value } of points) expect(Math.abs(value - 2)).toBeLessThanOrEqual(0.05 * 2 * (0.6 + 0.3 + 0.05) + 1e-12)
    expect(Math.max(...points.map((p) => p.value)) - 2).toBeGreaterThan(0.05 * 2 * 0.5)
  })

  test('values never go below zero, and a change of -100 % draws flat instead of dividing by zero', () => {
    expect(synthesizeChart(0.001, 900, 0, () => 0).every((p) => p.value >= 0)).toBe(true)
    expect(synthesizeChart(1, -100, 0, () => 0.5).every((p) => Number.isFinite(p.value))).toBe(true)
  })

  test('fetched from the first pair; the time is now in whole seconds', async () => {
    const fetch = answering(200, [{ priceUsd: '1.1', priceChange: { h24: 10 } }, { priceUsd: '99' }])
    const points = await fetchDexscreenerChart(deps(fetch), API, TOKEN, 369)
    expect(fetch.urls).toEqual([`http://127.0.0.1:9/token-pairs/v1/pulsechain/${TOKEN}`])
    expect(points[95]).toEqual({
      time: 1_800_000_000 - 900,
      value: expect.closeTo(1.1 - 0.1 / 96 + Math.sin((2 * Math.PI * 95) / 96) * 0.055 * 0.6 + Math.sin((8 * Math.PI * 95) / 96) * 0.055 * 0.3, 12),
    })
  })

  test.each([
    { what: 'a failed request', fetch: answering(404, null), error: 'Failed to fetch chart data: Not Found' },
    { what: 'no pair', fetch: answering(200, []), error: 'No pair data found on PulseChain' },
    { what: 'an answer that is not a list', fetch: answering(200, { pairs: 'x' }), error: 'No pair data found on PulseChain' },
    { what: 'a zero price', fetch: answering(200, [{ priceUsd: '0' }]), error: 'Invalid price data' },
    { what: 'a price that is not a number', fetch: answering(200, [{ priceUsd: 'abc' }]), error: 'Invalid price data' },
  ])('$what fails with its text', async ({ fetch, error }) => {
    await expect(fetchDexscreenerChart(deps(fetch), API, TOKEN, 369)).rejects.toThrow(error)
  })
})

describe('pair summary', () => {
  test('the first pair, or the failure texts', async () => {
    await expect(fetchDexscreenerPairData(answering(200, [{ priceUsd: '3' }, { priceUsd: '4' }]), API, TOKEN, 369)).resolves.toEqual({ priceUsd: '3' })
    await expect(fetchDexscreenerPairData(answering(200, []), API, TOKEN, 369)).rejects.toThrow('No pair found on pulsechain')
    await expect(fetchDexscreenerPairData(answering(500, null, 'Internal Server Error'), API, TOKEN, 369)).rejects.toThrow(
      'Failed to fetch pair data: Internal Server Error',
    )
  })
})

describe('native price fallback', () => {
  const other = { baseToken: { address: WPLS }, quoteToken: { address: TOKEN }, priceUsd: '7' }
  test.each([
    {
      what: 'wrapped native as base: its dollar price',
      pairs: [other, { baseToken: { address: WPLS.toLowerCase() }, quoteToken: { address: USDC }, priceUsd: '0.00005' }],
      price: 0.00005,
    },
    {
      what: 'USDC as base: its dollar price over its price in native',
      pairs: [{ baseToken: { address: USDC }, quoteToken: { address: WPLS }, priceUsd: '1', priceNative: '20000' }],
      price: 0.00005,
    },
    { what: 'no wrapped native / USDC pair', pairs: [other], price: 0 },
    { what: 'a price that is not a number', pairs: [{ baseToken: { address: WPLS }, quoteToken: { address: USDC }, priceUsd: 'x' }], price: 0 },
  ])('$what', async ({ pairs, price }) => {
    expect(await fetchNativeUsdPrice(answering(200, pairs), API, 369, WPLS, USDC)).toBeCloseTo(price, 15)
  })

  test('any failure is logged and gives 0', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const refused: FetchLike = async () => {
      throw new TypeError('Failed to fetch')
    }
    expect(await fetchNativeUsdPrice(refused, API, 369, WPLS, USDC)).toBe(0)
    expect(log).toHaveBeenCalledWith('Error fetching DexScreener price:', expect.any(TypeError))
    log.mockRestore()
  })
})
