import { beforeAll, describe, expect, test } from 'vitest'
import { CurrencyAmount, Native, Percent, PoolType, RouteType, TradeType, type SmartTrade, type StablePool } from '../../exchange'
import { parseCurrency, parsePool, parseTrade, serializeCurrency, serializeCurrencyAmount, serializePool, serializeTrade } from '../worker/serialization'
import { zRouterGetParams } from '../worker/schema'
import { DAI, TA, TB, USDC, USDT, WPLS, useTestRouting, v2, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const json = <T>(value: T): T => JSON.parse(JSON.stringify(value))

describe('currencies and amounts', () => {
  test('native crosses as the all-zero address and comes back native, not wrapped', () => {
    const native = Native.onChain(369)
    const wire = json(serializeCurrency(native))
    expect(wire).toEqual({ address: '0x0000000000000000000000000000000000000000', decimals: 18, symbol: 'PLS' })
    const back = parseCurrency(369, wire)
    expect(back.isNative).toBe(true)
    expect(back.equals(native)).toBe(true)
    expect(parseCurrency(369, serializeCurrency(WPLS)).equals(WPLS)).toBe(true)
  })

  test('a fractional amount loses what is below one raw unit', () => {
    const amount = CurrencyAmount.fromFractionalAmount(USDC, 2999n, 1000n)
    expect(serializeCurrencyAmount(amount).value).toBe('2')
  })
})

describe('pools', () => {
  test('V2 and V3 round trip through JSON', () => {
    for (const pool of [v2(TA, TB, 12345n, 67890n), v3(TA, WPLS, 500)]) {
      const back = parsePool(369, json(serializePool(pool)))
      expect(json(serializePool(back))).toEqual(json(serializePool(pool)))
    }
  })

  test('protocol fees travel as whole percents, rounded half up', () => {
    const pool = { ...v3(TA, TB), token0ProtocolFee: new Percent(3350, 10000), token1ProtocolFee: new Percent(1649, 10000) }
    const wire = serializePool(pool) as { token0ProtocolFee: string; token1ProtocolFee: string }
    expect([wire.token0ProtocolFee, wire.token1ProtocolFee]).toEqual(['34', '16'])
    const back = parsePool(369, wire as never) as typeof pool
    expect(back.token0ProtocolFee.equalTo(new Percent(34, 100))).toBe(true)
  })

  test('stable fee as six significant digits of the percent', () => {
    const stable: StablePool = {
      type: PoolType.STABLE,
      address: '0x00000000000000000000000000000000000000ff',
      balances: [CurrencyAmount.fromRawAmount(USDC, 10n ** 12n), CurrencyAmount.fromRawAmount(DAI, 10n ** 24n)],
      amplifier: 1000n,
      fee: new Percent(4, 10000),
    }
    const wire = json(serializePool(stable)) as { fee: string }
    expect(wire.fee).toBe('0.04')
    const back = parsePool(369, wire as never) as StablePool
    expect(back.fee.equalTo(stable.fee)).toBe(true)
    expect(back.address).toBe(stable.address)
  })

  test('an unknown pool kind is refused both ways', () => {
    expect(() => serializePool({ type: 9 } as never)).toThrow('Cannot serialize unsupoorted pool')
    expect(() => parsePool(369, { type: 9 } as never)).toThrow('Cannot parse unsupoorted pool')
  })
})

test('a trade round trips; gasEstimate is a big integer again', () => {
  const pool = v2(WPLS, TB)
  const trade: SmartTrade = {
    tradeType: TradeType.EXACT_INPUT,
    blockNumber: 42,
    inputAmount: CurrencyAmount.fromRawAmount(Native.onChain(369), 1000n),
    outputAmount: CurrencyAmount.fromRawAmount(TB, 990n),
    routes: [
      {
        percent: 100,
        type: RouteType.V2,
        pools: [pool],
        path: [WPLS, TB],
        inputAmount: CurrencyAmount.fromRawAmount(Native.onChain(369), 1000n),
        outputAmount: CurrencyAmount.fromRawAmount(TB, 990n),
      },
    ],
    gasEstimate: 166000n,
    gasEstimateInUSD: CurrencyAmount.fromRawAmount(USDT, 12n),
  }
  const back = parseTrade(369, json(serializeTrade(trade)))
  expect(back.gasEstimate).toBe(166000n)
  expect(back.inputAmount.currency.isNative).toBe(true)
  expect(back.routes[0].outputAmount.quotient).toBe(990n)
  expect(json(serializeTrade(back))).toEqual(json(serializeTrade(trade)))
})

describe('request validation', () => {
  const valid = () => ({
    chainId: 369,
    tradeType: 0,
    amount: { currency: serializeCurrency(TA), value: '1000' },
    currency: serializeCurrency(TB),
    candidatePools: [serializePool(v2(TA, TB))],
    gasPriceWei: '1',
  })

  test('a valid request passes and unknown fields are dropped', () => {
    const parsed = zRouterGetParams.parse({ ...valid(), extra: 'x' })
    expect('extra' in parsed).toBe(false)
  })

  test.each([
    ['amount not all digits', (p: any) => (p.amount.value = '1e18')],
    ['negative amount', (p: any) => (p.amount.value = '-5')],
    ['address of 39 hex digits', (p: any) => (p.currency.address = p.currency.address.slice(0, -1))],
    ['symbol missing', (p: any) => delete p.currency.symbol],
    ['other chain', (p: any) => (p.chainId = 1)],
    ['trade type 2', (p: any) => (p.tradeType = 2)],
    ['fee tier 3000', (p: any) => (p.candidatePools = [{ ...serializePool(v3(TA, TB)), fee: 3000 }])],
    ['gas price as hex', (p: any) => (p.gasPriceWei = '0x10')],
  ])('%s fails', (_name, mutate) => {
    const params = valid()
    mutate(params)
    expect(zRouterGetParams.safeParse(params).success).toBe(false)
  })
})
