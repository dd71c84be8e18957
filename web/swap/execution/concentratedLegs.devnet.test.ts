import { beforeAll, describe, expect, test } from 'vitest'
import { PoolType, RouteType, TradeType, type Currency, type CurrencyAmount } from '../../exchange'
import { approveRouter, executeTrade, findTrade, loadDevnet, pageDeadline, units, type Devnet } from './devnet.fixture'
import type { Address } from './types'

// Trades over concentrated pools only: the chain's pools charge exactly what
// route finding quotes, so the executed amounts must equal the quote.
let devnet: Devnet
let trader: Address
let other: Address

beforeAll(async () => {
  devnet = loadDevnet()
  trader = devnet.json.devnet.accounts[3]
  other = devnet.json.devnet.accounts[8]
  await approveRouter(devnet, trader, ['usdc', 'wpls', 'dtoken', 'weth', 'hex'].map(devnet.token))
})

interface Case {
  name: string
  amount: () => CurrencyAmount<Currency>
  other: () => Currency
  tradeType: TradeType
  recipient?: 'trader' | 'other'
  guard?: 'deadline' | 'blockhash'
  expectRoutes?: (types: RouteType[]) => void
}

const cases: Case[] = [
  { name: 'token → token, exact input', amount: () => units(devnet.token('usdc'), 1000n), other: () => devnet.token('wpls'), tradeType: TradeType.EXACT_INPUT },
  {
    name: 'token → token, exact output',
    amount: () => units(devnet.token('usdc'), 2500n),
    other: () => devnet.token('wpls'),
    tradeType: TradeType.EXACT_OUTPUT,
  },
  {
    name: 'multi-hop path through a base',
    amount: () => units(devnet.token('hex'), 20_000n),
    other: () => devnet.token('usdc'),
    tradeType: TradeType.EXACT_INPUT,
    expectRoutes: (types) => expect(types).toContain(RouteType.V3),
  },
  {
    name: 'native → token, exact input',
    amount: () => units(devnet.native, 1_000_000n),
    other: () => devnet.token('dtoken'),
    tradeType: TradeType.EXACT_INPUT,
  },
  {
    name: 'native → token, exact output (refund of the unspent maximum)',
    amount: () => units(devnet.token('usdc'), 700n),
    other: () => devnet.native,
    tradeType: TradeType.EXACT_OUTPUT,
  },
  {
    name: 'token → native, exact input (unwrapped by the router)',
    amount: () => units(devnet.token('dtoken'), 30_000n),
    other: () => devnet.native,
    tradeType: TradeType.EXACT_INPUT,
  },
  { name: 'token → native, exact output', amount: () => units(devnet.native, 20_000n), other: () => devnet.token('usdc'), tradeType: TradeType.EXACT_OUTPUT },
  {
    name: 'a recipient other than the sender',
    amount: () => units(devnet.token('weth'), 3n),
    other: () => devnet.token('usdc'),
    tradeType: TradeType.EXACT_INPUT,
    recipient: 'other',
  },
  {
    name: 'native out to another recipient',
    amount: () => units(devnet.token('usdc'), 900n),
    other: () => devnet.native,
    tradeType: TradeType.EXACT_INPUT,
    recipient: 'other',
  },
  {
    name: 'guarded by the previous block hash',
    amount: () => units(devnet.token('wpls'), 50_000n),
    other: () => devnet.token('usdc'),
    tradeType: TradeType.EXACT_INPUT,
    guard: 'blockhash',
  },
  {
    name: 'a large trade split over several routes (one total check, then a sweep)',
    amount: () => units(devnet.token('usdc'), 300_000n),
    other: () => devnet.token('wpls'),
    tradeType: TradeType.EXACT_INPUT,
    expectRoutes: (types) => expect(types.length).toBeGreaterThan(2),
  },
]

describe('executed smart-router swaps over concentrated pools equal their quotes to the raw unit', () => {
  test.each(cases)('$name', async (c) => {
    const trade = await findTrade(devnet, c.amount(), c.other(), c.tradeType, { allowedPoolTypes: [PoolType.V3] })
    c.expectRoutes?.(trade.routes.map((r) => r.type))
    const recipient = c.recipient === 'other' ? other : trader
    const guard = c.guard === 'blockhash' ? (await devnet.client.getBlock()).hash : await pageDeadline(devnet)
    const result = await executeTrade(devnet, trade, trader, { recipient, deadlineOrPreviousBlockhash: guard })
    expect(result.status).toBe('success')
    expect(result.received).toBe(trade.outputAmount.quotient)
    expect(result.spent).toBe(trade.inputAmount.quotient)
    expect(result.routerLeftovers).toEqual([0n, 0n, 0n])
  })

  test('a past deadline reverts before the wallet is asked: the gas estimate fails with the readable reason', async () => {
    const trade = await findTrade(devnet, units(devnet.token('usdc'), 10n), devnet.token('wpls'), TradeType.EXACT_INPUT, { allowedPoolTypes: [PoolType.V3] })
    const past = ((await devnet.client.getBlock()).timestamp - 1n).toString()
    await expect(executeTrade(devnet, trade, trader, { recipient: trader, deadlineOrPreviousBlockhash: past })).rejects.toThrow(
      new Error('Unknown error: "Transaction too old". Try increasing your slippage tolerance.'),
    )
  })
})
