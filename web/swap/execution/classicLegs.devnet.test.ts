import { beforeAll, describe, expect, test } from 'vitest'
import { createWalletClient, encodeFunctionData, http } from 'viem'
import { CurrencyAmount, PoolType, RouteType, TradeType, isV2Pool, isV3Pool, type Currency, type V1DirectTrade } from '../../exchange'
import { getCandidatePools } from '../../routing/candidates/candidatePools'
import { createStaticPoolProvider } from '../../routing/candidates/staticPoolProvider'
import { fetchV1Quote } from '../../routing/v1/v1Quote'
import { deliveredOutput } from '../state/deliveredOutput'
import { approveRouter, balanceOf, executeTrade, findTrade, loadDevnet, pageDeadline, units, type Devnet } from './devnet.fixture'
import { buildV1SwapCall } from './v1Swap'
import type { Address } from './types'

// Trades with classic legs (V2 pairs, the V1 router). They can equal their
// quotes only on a chain whose classic pairs charge the fees the front end
// quotes (V2 0.29 %, V1 1 %); on a chain whose pairs charge 0.3 % these
// cases fail by design and must not be loosened.
let devnet: Devnet
let trader: Address

beforeAll(async () => {
  devnet = loadDevnet()
  trader = devnet.json.devnet.accounts[2]
  await approveRouter(devnet, trader, ['usdc', 'wpls', 'dtoken', 'pepe', 'weth'].map(devnet.token))
})

interface Case {
  name: string
  amount: () => CurrencyAmount<Currency>
  other: () => Currency
  tradeType: TradeType
  pools?: PoolType[]
  expectRoutes?: (types: RouteType[]) => void
}

const cases: Case[] = [
  {
    name: 'a single V2 route, exact input',
    amount: () => units(devnet.token('dtoken'), 5_000n),
    other: () => devnet.token('pepe'),
    tradeType: TradeType.EXACT_INPUT,
    pools: [PoolType.V2],
    expectRoutes: (types) => expect(types).toEqual([RouteType.V2]),
  },
  {
    name: 'a single V2 route, exact output',
    amount: () => units(devnet.token('pepe'), 1_000n),
    other: () => devnet.token('dtoken'),
    tradeType: TradeType.EXACT_OUTPUT,
    pools: [PoolType.V2],
    expectRoutes: (types) => expect(types).toEqual([RouteType.V2]),
  },
  {
    name: 'native → token over V2 pairs',
    amount: () => units(devnet.native, 2_000_000n),
    other: () => devnet.token('weth'),
    tradeType: TradeType.EXACT_INPUT,
    pools: [PoolType.V2],
  },
  {
    name: 'token → native over V2 pairs',
    amount: () => units(devnet.token('usdc'), 3_000n),
    other: () => devnet.native,
    tradeType: TradeType.EXACT_INPUT,
    pools: [PoolType.V2],
  },
  {
    name: 'a large split over V2, V3 and mixed routes',
    amount: () => units(devnet.token('usdc'), 400_000n),
    other: () => devnet.token('wpls'),
    tradeType: TradeType.EXACT_INPUT,
    expectRoutes: (types) => {
      expect(types.length).toBeGreaterThan(1)
      expect(types.some((t) => t !== RouteType.V3)).toBe(true)
    },
  },
  {
    name: 'exact output over every pool kind',
    amount: () => units(devnet.token('usdc'), 60_000n),
    other: () => devnet.token('dtoken'),
    tradeType: TradeType.EXACT_OUTPUT,
  },
]

describe('executed smart-router swaps with classic legs equal their quotes to the raw unit', () => {
  test.each(cases)('$name', async (c) => {
    const trade = await findTrade(devnet, c.amount(), c.other(), c.tradeType, { allowedPoolTypes: c.pools })
    c.expectRoutes?.(trade.routes.map((r) => r.type))
    const result = await executeTrade(devnet, trade, trader, { recipient: trader, deadlineOrPreviousBlockhash: await pageDeadline(devnet) })
    expect(result.status).toBe('success')
    expect(result.spent).toBe(trade.inputAmount.quotient)
    // an exact output through a classic hop pays what the rounded-up input buys, which the review shows
    expect(result.received).toBe(deliveredOutput(trade).quotient)
    expect(result.received >= trade.outputAmount.quotient).toBe(true)
    expect(result.routerLeftovers).toEqual([0n, 0n, 0n])
  })

  test('a mixed route (classic pair, then a concentrated pool) chained through the router', async () => {
    const all = await getCandidatePools({ currencyA: devnet.token('pepe'), currencyB: devnet.token('gtoken'), client: devnet.client })
    const pepe = devnet.token('pepe')
    const pepePair = all.find(
      (p) =>
        isV2Pool(p) &&
        [p.reserve0, p.reserve1].some((r) => r.currency.equals(pepe)) &&
        [p.reserve0, p.reserve1].some((r) => r.currency.equals(devnet.token('dtoken'))),
    )
    const dexZoq = all.find(
      (p) =>
        isV3Pool(p) && [p.token0, p.token1].some((t) => t.equals(devnet.token('gtoken'))) && [p.token0, p.token1].some((t) => t.equals(devnet.token('dtoken'))),
    )
    expect(pepePair && dexZoq).toBeTruthy()
    const trade = await findTrade(devnet, units(pepe, 1_000_000n), devnet.token('gtoken'), TradeType.EXACT_INPUT, {
      poolProvider: createStaticPoolProvider([pepePair!, dexZoq!]),
    })
    expect(trade.routes.map((r) => r.type)).toEqual([RouteType.MIXED])
    const result = await executeTrade(devnet, trade, trader, { recipient: trader, deadlineOrPreviousBlockhash: await pageDeadline(devnet) })
    expect(result.received).toBe(trade.outputAmount.quotient)
    expect(result.routerLeftovers).toEqual([0n, 0n, 0n])
  })
})

describe('V1 direct swaps pay out the quoted output', () => {
  test.each([
    { name: 'token → token', from: 'wpls', to: 'btc' },
    { name: 'native → token', from: 'native', to: 'btc' },
    { name: 'token → native', from: 'btc', to: 'native' },
  ])('$name', async ({ from, to }) => {
    const currency = (key: string): Currency => (key === 'native' ? devnet.native : devnet.token(key))
    const input = currency(from)
    const output = currency(to)
    const v1Router = devnet.json.contracts.v1Router as Address
    const wallet = createWalletClient({ account: trader, transport: http(devnet.rpcUrl) })
    if (!input.isNative) {
      const approveAbi = [
        { type: 'function', name: 'approve', stateMutability: 'nonpayable', inputs: [{ type: 'address' }, { type: 'uint256' }], outputs: [{ type: 'bool' }] },
      ] as const
      await devnet.client.waitForTransactionReceipt({
        hash: await wallet.writeContract({
          chain: null,
          address: input.wrapped.address,
          abi: approveAbi,
          functionName: 'approve',
          args: [v1Router, 2n ** 255n],
        }),
      })
    }
    const amount = input.isNative ? units(input, 100_000n) : units(input, input.decimals === 8 ? 0n : 1000n).add(CurrencyAmount.fromRawAmount(input, 10n ** 6n))
    const quote = (await fetchV1Quote(devnet.client, devnet.json.contracts.v1Factory as Address, amount, output)) as V1DirectTrade
    expect(quote).not.toBeNull()
    const block = await devnet.client.getBlock()
    const call = buildV1SwapCall({
      quote,
      recipient: trader,
      deadline: block.timestamp + 1200n,
      slippageBps: 50,
      nowSeconds: Number(block.timestamp),
      wrappedNative: devnet.native.wrapped.address,
    })
    const before = await balanceOf(devnet, output, trader)
    const request = {
      account: trader,
      to: v1Router,
      data: encodeFunctionData({ abi: call.abi, functionName: call.functionName, args: call.args } as never),
      value: call.value,
    }
    // the pair's first price update in a block costs more than the estimate saw: send with the page's 10 % margin
    const gas = ((await devnet.client.estimateGas(request)) * 11000n) / 10000n
    const hash = await wallet.sendTransaction({ ...request, chain: null, gas })
    const receipt = await devnet.client.waitForTransactionReceipt({ hash })
    expect(receipt.status).toBe('success')
    const gasCost = output.isNative ? receipt.gasUsed * receipt.effectiveGasPrice : 0n
    expect((await balanceOf(devnet, output, trader)) - before + gasCost).toBe(quote.outputAmount.quotient)
  })
})
