import { beforeAll, describe, expect, test } from 'vitest'
import { createWalletClient, http, maxUint256, parseAbi, encodeFunctionData } from 'viem'
import type { ReadClient } from '../chain/createReadClient'
import {
  CurrencyAmount,
  Pair,
  PoolType,
  RouteType,
  TradeType,
  isV2Pool,
  isV3Pool,
  type Currency,
  type SmartTrade,
  type Token,
  type TradeRoute,
} from '../../exchange'
import { createOnChainPoolProvider, getCandidatePools } from '../candidates/candidatePools'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { clearTokenPriceCache } from '../candidates/tokenPrices'
import { quoteProviderForChain } from '../chain/quoteProviderForChain'
import { fetchChunkForWorker } from '../worker/fetchChunkForWorker'
import { MIXED_ROUTE_QUOTER_ABI, V3_QUOTER_ABI } from '../quoting/onchainQuoter'
import { encodeMixedRouteToPath, mixedRouteFlags } from '../quoting/mixedRoutePath'
import { getBestTrade } from '../search/getBestTrade'
import { computeAllRoutes } from '../search/computeAllRoutes'
import { createGasModel } from '../search/gasModel'
import { getRoutesWithValidQuote } from '../search/getRoutesWithValidQuote'
import { getBestRouteCombinationByQuotes } from '../search/bestRouteCombination'
import { handleWorkerMessage, type WorkerDeps } from '../worker/handleMessage'
import { parseTrade, serializeCurrency, serializeCurrencyAmount, serializePool } from '../worker/serialization'
import type { CandidatePool, PoolProvider, QuoteProvider } from '../types'
import { loadDevnet, stablePriceApi } from './devnet'
import { fetchV1Quote } from '../v1/v1Quote'

let client: ReadClient
let token: (key: string) => Token
let poolProvider: PoolProvider
let quoteProvider: QuoteProvider
let gasPriceWei: bigint
let contracts: Record<string, string>
let trader: `0x${string}`
let rpcUrl: string

beforeAll(() => {
  const devnet = loadDevnet()
  client = devnet.client
  token = devnet.token
  contracts = devnet.json.contracts
  rpcUrl = devnet.rpcUrl
  trader = (devnet.json as unknown as { devnet: { accounts: `0x${string}`[] } }).devnet.accounts[4]
  const fetchImpl = stablePriceApi(['usdc', 'usdt', 'dai'].map((k) => devnet.json.tokens[k].address))
  poolProvider = createOnChainPoolProvider({ client, fetchImpl })
  quoteProvider = quoteProviderForChain(369, client)
  clearTokenPriceCache()
})

async function search(amount: CurrencyAmount<Currency>, other: Currency, tradeType: TradeType, provider = poolProvider) {
  const blockNumber = await client.getBlockNumber()
  gasPriceWei = await client.getGasPrice()
  const trade = await getBestTrade(amount, other, tradeType, { poolProvider: provider, quoteProvider, gasPriceWei, blockNumber })
  return { trade, blockNumber }
}

const units = (t: Token, whole: bigint) => CurrencyAmount.fromRawAmount(t, whole * 10n ** BigInt(t.decimals))

/** What the chain says a route yields at the block: its quoter for concentrated and mixed routes, the pair math on its reserves otherwise. */
async function chainQuote(route: TradeRoute, tradeType: TradeType, blockNumber: bigint): Promise<bigint> {
  const exactIn = tradeType === TradeType.EXACT_INPUT
  const amount = exactIn ? route.inputAmount.quotient : route.outputAmount.quotient
  if (route.type === RouteType.MIXED && route.pools.some(isV3Pool)) {
    const { result } = await client.simulateContract({
      address: contracts.mixedRouteQuoter as `0x${string}`,
      abi: MIXED_ROUTE_QUOTER_ABI,
      functionName: 'quoteExactInput',
      args: [encodeMixedRouteToPath(route, false), mixedRouteFlags(route.pools), amount],
      blockNumber,
    })
    return result[0]
  }
  if (route.type === RouteType.V3) {
    const { result } = await client.simulateContract({
      address: contracts.v3Quoter as `0x${string}`,
      abi: V3_QUOTER_ABI,
      functionName: exactIn ? 'quoteExactInput' : 'quoteExactOutput',
      args: [encodeMixedRouteToPath(route, !exactIn), amount],
      blockNumber,
    })
    return result[0]
  }
  // classic hops: the exchange's pair math over reserves read from the chain at the block
  const reservesAbi = parseAbi(['function getReserves() view returns (uint112, uint112, uint32)'])
  let carried = amount
  const hops = route.pools.map((pool, i) => ({ pool, from: route.path[i] as Token, to: route.path[i + 1] as Token }))
  for (const { pool, from, to } of exactIn ? hops : hops.reverse()) {
    if (!isV2Pool(pool)) throw new Error('unexpected pool kind')
    const [r0, r1] = await client.readContract({ address: pool.address!, abi: reservesAbi, functionName: 'getReserves', blockNumber })
    const pair = new Pair(CurrencyAmount.fromRawAmount(pool.reserve0.currency, r0), CurrencyAmount.fromRawAmount(pool.reserve1.currency, r1))
    carried = exactIn
      ? pair.getOutputAmount(CurrencyAmount.fromRawAmount(from, carried))[0].quotient
      : pair.getInputAmount(CurrencyAmount.fromRawAmount(to, carried))[0].quotient
  }
  return carried
}

async function expectRoutesMatchChain(trade: SmartTrade, blockNumber: bigint) {
  const exactIn = trade.tradeType === TradeType.EXACT_INPUT
  for (const route of trade.routes) {
    const quoted = exactIn ? route.outputAmount.quotient : route.inputAmount.quotient
    expect(await chainQuote(route, trade.tradeType, blockNumber)).toBe(quoted)
  }
  expect(trade.routes.reduce((s, r) => s + r.percent, 0)).toBe(100)
  const typed = exactIn ? trade.inputAmount : trade.outputAmount
  const sum = trade.routes.reduce((s, r) => s + (exactIn ? r.inputAmount : r.outputAmount).quotient, 0n)
  expect(sum).toBe(typed.quotient)
  const other = trade.routes.reduce((s, r) => s + (exactIn ? r.outputAmount : r.inputAmount).quotient, 0n)
  expect(other).toBe((exactIn ? trade.outputAmount : trade.inputAmount).quotient)
}

describe('best trade against the devnet', () => {
  test('direct pair: each route is exactly what the chain quotes', async () => {
    const { trade, blockNumber } = await search(units(token('wpls'), 1000n), token('usdc'), TradeType.EXACT_INPUT)
    expect(trade.outputAmount.quotient > 0n).toBe(true)
    expect(trade.blockNumber).toBe(Number(blockNumber))
    expect(trade.gasEstimate > 0n).toBe(true)
    await expectRoutesMatchChain(trade, blockNumber)
  })

  test('two hops through a base when no direct pool exists', async () => {
    const { trade, blockNumber } = await search(units(token('hex'), 10_000n), token('usdt'), TradeType.EXACT_INPUT)
    expect(trade.routes.every((r) => r.pools.length >= 2)).toBe(true)
    await expectRoutesMatchChain(trade, blockNumber)
  })

  test('a pair reachable only through a classic pair then a concentrated pool: one MIXED route, quoted by the mixed quoter', async () => {
    const all = await getCandidatePools({ currencyA: token('pepe'), currencyB: token('gtoken'), client })
    const pepePair = all.find(
      (p) => isV2Pool(p) && p.reserve0.currency.symbol !== 'ZOQ' && [p.reserve0, p.reserve1].some((r) => r.currency.equals(token('pepe'))),
    )
    const dexZoq = all.find(
      (p) => isV3Pool(p) && [p.token0, p.token1].some((t) => t.equals(token('gtoken'))) && [p.token0, p.token1].some((t) => t.equals(token('dtoken'))),
    )
    expect(pepePair && dexZoq).toBeTruthy()
    const provider = createStaticPoolProvider([pepePair!, dexZoq!])
    const { trade, blockNumber } = await search(units(token('pepe'), 1_000_000n), token('gtoken'), TradeType.EXACT_INPUT, provider)
    expect(trade.routes.map((r) => r.type)).toEqual([RouteType.MIXED])
    await expectRoutesMatchChain(trade, blockNumber)
    // the same pools cannot serve exact output: mixed routes are dropped
    await expect(search(units(token('gtoken'), 100n), token('pepe'), TradeType.EXACT_OUTPUT, provider)).rejects.toThrow('Cannot find a valid swap route')
  })

  test('exact output drops MIXED routes and still finds a trade', async () => {
    const { trade, blockNumber } = await search(units(token('usdc'), 50_000n), token('wpls'), TradeType.EXACT_OUTPUT)
    expect(trade.tradeType).toBe(TradeType.EXACT_OUTPUT)
    expect(trade.routes.some((r) => r.type === RouteType.MIXED)).toBe(false)
    expect(trade.outputAmount.quotient).toBe(units(token('usdc'), 50_000n).quotient)
    await expectRoutesMatchChain(trade, blockNumber)
  })

  test('a large trade over fragmented liquidity is split, and beats every single route after gas', async () => {
    const amount = units(token('usdc'), 400_000n)
    const wpls = token('wpls')
    const { trade, blockNumber } = await search(amount, wpls, TradeType.EXACT_INPUT)
    expect(trade.routes.length).toBeGreaterThan(1)
    expect(trade.routes.length).toBeLessThanOrEqual(4)
    await expectRoutesMatchChain(trade, blockNumber)

    // the same search by hand, to compare with the best 100 % route
    const pools = await poolProvider.getCandidatePools({ currencyA: amount.currency, currencyB: wpls, blockNumber })
    const gasModel = await createGasModel({ gasPriceWei, poolProvider, quoteCurrency: wpls, blockNumber })
    const quoted = await getRoutesWithValidQuote({
      amount,
      baseRoutes: computeAllRoutes(amount.currency, wpls, pools),
      quoteProvider,
      tradeType: TradeType.EXACT_INPUT,
      blockNumber,
      gasModel,
    })
    const best = getBestRouteCombinationByQuotes(amount, wpls, quoted, TradeType.EXACT_INPUT)!
    const singles = quoted.filter((r) => r.percent === 100)
    expect(singles.length).toBeGreaterThan(1)
    for (const single of singles) expect(best.quoteGasAdjusted.greaterThan(single.quoteAdjustedForGas)).toBe(true)
    expect(best.quote.quotient).toBe(trade.outputAmount.quotient)
  })

  test('a native input is searched through the wrapped token and comes back native', async () => {
    const { Native } = await import('../../exchange')
    const { trade } = await search(CurrencyAmount.fromRawAmount(Native.onChain(369), 10n ** 21n), token('dtoken'), TradeType.EXACT_INPUT)
    expect(trade.inputAmount.currency.isNative).toBe(true)
    expect(trade.routes[0].path[0].equals(token('wpls'))).toBe(true)
  })
})

describe('execution through the smart router', () => {
  const ROUTER_ABI = parseAbi([
    'function multicall(uint256 deadline, bytes[] data) payable returns (bytes[])',
    'function exactInput((bytes path, address recipient, uint256 amountIn, uint256 amountOutMinimum) params) payable returns (uint256)',
  ])
  const ERC20_ABI = parseAbi(['function approve(address, uint256) returns (bool)', 'function balanceOf(address) view returns (uint256)'])

  test('a split over concentrated pools, sent as one router call in the next block, pays out exactly the quoted output', async () => {
    const usdc = token('usdc')
    const wpls = token('wpls')
    const wallet = createWalletClient({ account: trader, transport: http(rpcUrl) })
    const router = contracts.smartRouter as `0x${string}`
    await client.waitForTransactionReceipt({
      hash: await wallet.writeContract({
        chain: null,
        address: usdc.address as `0x${string}`,
        abi: ERC20_ABI,
        functionName: 'approve',
        args: [router, maxUint256],
      }),
    })
    const amount = units(usdc, 300_000n)
    const blockNumber = await client.getBlockNumber()
    const trade = await getBestTrade(amount, wpls, TradeType.EXACT_INPUT, {
      poolProvider,
      quoteProvider,
      gasPriceWei: await client.getGasPrice(),
      blockNumber,
      allowedPoolTypes: [PoolType.V3],
    })
    expect(trade.routes.length).toBeGreaterThan(1)
    const calls = trade.routes.map((route) =>
      encodeFunctionData({
        abi: ROUTER_ABI,
        functionName: 'exactInput',
        args: [
          {
            path: encodeMixedRouteToPath(route, false),
            recipient: trader,
            amountIn: route.inputAmount.quotient,
            amountOutMinimum: route.outputAmount.quotient,
          },
        ],
      }),
    )
    const before = await client.readContract({ address: wpls.address as `0x${string}`, abi: ERC20_ABI, functionName: 'balanceOf', args: [trader] })
    const block = await client.getBlock()
    const hash = await wallet.writeContract({
      chain: null,
      address: router,
      abi: ROUTER_ABI,
      functionName: 'multicall',
      args: [block.timestamp + 1200n, calls],
    })
    const receipt = await client.waitForTransactionReceipt({ hash })
    expect(receipt.status).toBe('success')
    const after = await client.readContract({ address: wpls.address as `0x${string}`, abi: ERC20_ABI, functionName: 'balanceOf', args: [trader] })
    expect(after - before).toBe(trade.outputAmount.quotient)
  })
})

describe('V1 direct quote', () => {
  test('a token whose only liquidity is a V1 pair gets no trade from route finding but a V1 quote', async () => {
    const amount = units(token('wpls'), 1000n)
    await expect(search(amount, token('btc'), TradeType.EXACT_INPUT)).rejects.toThrow('Cannot find a valid swap route')
    const quote = await fetchV1Quote(client, contracts.v1Factory as `0x${string}`, amount, token('btc'))
    expect(quote!.outputAmount.quotient > 0n).toBe(true)
    expect(quote!.route.map((c) => c.symbol)).toEqual(['WPLS', token('btc').symbol])
    expect(await fetchV1Quote(client, contracts.v1Factory as `0x${string}`, amount, token('pepe'))).toBeNull()
  })
})

describe('candidate pools from the devnet', () => {
  test('selection stays within 19 classic and 20 concentrated pools; an unreachable price API gives zero TVL but the same pairs', async () => {
    const a = token('weth')
    const b = token('dai')
    const withPrices = await poolProvider.getCandidatePools({ currencyA: a, currencyB: b })
    const v2 = withPrices.filter((p) => p.type === PoolType.V2)
    const v3 = withPrices.filter((p) => p.type === PoolType.V3)
    expect(v2.length).toBeGreaterThan(5)
    expect(v2.length).toBeLessThanOrEqual(19)
    expect(v3.length).toBeLessThanOrEqual(20)
    expect(v3.every((p) => isV3Pool(p) && p.liquidity > 0n)).toBe(true)

    clearTokenPriceCache()
    const failing = createOnChainPoolProvider({ client, fetchImpl: async () => Promise.reject(new Error('offline')) })
    const withoutPrices = await failing.getCandidatePools({ currencyA: a, currencyB: b, protocols: [PoolType.V2] })
    expect(withoutPrices.length).toBeGreaterThan(5)
    expect(withoutPrices.every((p) => p.type === PoolType.V2)).toBe(true)
  })
})

describe('worker handler against the devnet', () => {
  const deps = (): WorkerDeps => ({
    getBestTrade,
    quoteProvider: () => quoteProvider,
    readGasPrice: () => client.getGasPrice(),
    readBlockNumber: () => client.getBlockNumber(),
    fetchChunk: (chainId, chunk, minBlockNumber) => fetchChunkForWorker(client, chainId, chunk, minBlockNumber),
  })

  test('getBestTrade through the message handler gives the page the same trade as a direct search', async () => {
    const amount = units(token('dtoken'), 20_000n)
    const usdc = token('usdc')
    const blockNumber = await client.getBlockNumber()
    const pools: CandidatePool[] = await poolProvider.getCandidatePools({ currencyA: amount.currency, currencyB: usdc, blockNumber })
    const params = {
      chainId: 369,
      tradeType: TradeType.EXACT_INPUT,
      amount: serializeCurrencyAmount(amount),
      currency: serializeCurrency(usdc),
      candidatePools: pools.map(serializePool),
      blockNumber: blockNumber.toString(),
    }
    const reply = await handleWorkerMessage([11, { cmd: 'getBestTrade', params }], deps())
    expect(reply![0]).toBe(11)
    if (!reply![1].success) throw new Error(String(reply![1].error))
    const fromWorker = parseTrade(369, reply![1].result as never)
    const direct = await getBestTrade(amount, usdc, TradeType.EXACT_INPUT, {
      poolProvider: createStaticPoolProvider(pools),
      quoteProvider,
      gasPriceWei: await client.getGasPrice(),
      blockNumber,
    })
    expect(fromWorker.outputAmount.quotient).toBe(direct.outputAmount.quotient)
    expect(fromWorker.routes.map((r) => r.percent)).toEqual(direct.routes.map((r) => r.percent))
  })

  test('multicallChunk reads through Multicall3 at the block', async () => {
    const blockNumber = await client.getBlockNumber()
    const erc20 = parseAbi(['function decimals() view returns (uint8)'])
    const chunk = ['usdc', 'wbtc'].map((k) => ({
      address: token(k).address as `0x${string}`,
      callData: encodeFunctionData({ abi: erc20, functionName: 'decimals' }),
    }))
    const reply = await handleWorkerMessage([12, { cmd: 'multicallChunk', params: { chainId: 369, chunk, minBlockNumber: blockNumber.toString() } }], deps())
    expect(reply).toMatchObject([12, { success: true, result: { blockNumber: blockNumber.toString() } }])
    const results = (reply![1] as { result: { results: { success: boolean; returnData: string }[] } }).result.results
    expect(results.map((r) => BigInt(r.returnData))).toEqual([6n, 8n])
  })
})
