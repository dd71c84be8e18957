import { beforeAll, describe, expect, test } from 'vitest'
import { CurrencyAmount, Native, PoolType, buildBaseRoute, type PoolRecord } from '../../exchange'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { createGasModel, routeGasEstimate } from '../search/gasModel'
import { TA, TB, TC, USDT, WPLS, E18, useTestRouting, v2, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const stable = { type: PoolType.STABLE, address: '0x00000000000000000000000000000000000000aa', balances: [], amplifier: 1n } as unknown as PoolRecord
const stableOf = (n: number) =>
  ({ ...(stable as object), balances: Array.from({ length: 2 }, () => CurrencyAmount.fromRawAmount(TA, BigInt(n))) }) as unknown as PoolRecord

describe('routeGasEstimate', () => {
  test.each([
    ['one V2 hop', [v2(TA, TB)], [0], 135000 + 31000],
    ['two V2 hops', [v2(TA, TC), v2(TC, TB)], [0, 0], 135000 + 50000 + 31000],
    ['one V3 hop crossing 3 ticks', [v3(TA, TB)], [3], 2000 + 80000 + 3 * 31000],
    ['two V3 hops', [v3(TA, TC), v3(TC, TB)], [1, 2], 2000 + 2 * 80000 + 3 * 31000],
    ['V2 then V3', [v2(TA, TC), v3(TC, TB)], [0, 0], 135000 + 2000 + 80000 + 31000],
    ['two stable hops', [stableOf(1), stableOf(2)], [0, 0], 180000 + 70000 + 31000],
  ])('%s', (_name, pools, ticks, gas) => {
    expect(routeGasEstimate(pools as PoolRecord[], ticks)).toBe(BigInt(gas))
  })
})

describe('createGasModel', () => {
  // 1 WPLS = 2 TB and 1 WPLS = 0.5 USDT (6 decimals)
  const pools = [v2(WPLS, TB, 1000n * E18, 2000n * E18), v2(WPLS, USDT, 1000n * E18, 500n * 10n ** 6n)]
  const route = { ...buildBaseRoute([v2(TA, TB)], TA, TB), amount: CurrencyAmount.fromRawAmount(TA, 1n), percent: 100 }

  test('charges gas × price in the quote currency and in dollars through the native pools', async () => {
    const model = await createGasModel({ gasPriceWei: 10n ** 12n, poolProvider: createStaticPoolProvider(pools), quoteCurrency: TB })
    const cost = model.estimateGasCost(route, { initializedTickCrossedList: [0] })
    const native = 166000n * 10n ** 12n
    expect(cost.gasEstimate).toBe(166000n)
    expect(cost.gasCostInToken.quotient).toBe(native * 2n)
    expect(cost.gasCostInToken.currency.equals(TB)).toBe(true)
    expect(cost.gasCostInUSD.quotient).toBe((native * 500n * 10n ** 6n) / (1000n * E18))
  })

  test('a native quote currency is charged the native cost itself; no pool leaves the cost at zero', async () => {
    const toNative = await createGasModel({ gasPriceWei: 5n, poolProvider: createStaticPoolProvider([]), quoteCurrency: Native.onChain(369) })
    const cost = toNative.estimateGasCost(route, { initializedTickCrossedList: [] })
    expect(cost.gasCostInToken.quotient).toBe(166000n * 5n)
    expect(cost.gasCostInUSD.quotient).toBe(0n)
    const unpriced = await createGasModel({ gasPriceWei: 5n, poolProvider: createStaticPoolProvider([]), quoteCurrency: TC })
    expect(unpriced.estimateGasCost(route, { initializedTickCrossedList: [] }).gasCostInToken.quotient).toBe(0n)
  })
})
