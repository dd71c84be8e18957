// Route-search benchmark against the devnet: candidate pools, routes,
// candidates quoted, JSON-RPC requests, wall time and the search's own CPU
// time without RPC, for a two-hop pair, the devnet's busiest pair, and a
// synthetic worst case at the selection ceiling (19 classic + 20 concentrated).
//   bash devnet/scripts/with-devnet.sh bash web/routing/bench/run.sh
import fs from 'node:fs'
import { performance } from 'node:perf_hooks'
import { createClient, http } from 'viem'
import { withReadActions } from '../chain/createReadClient'
import { CurrencyAmount, ERC20Token, Percent, PoolType, TradeType, type Currency, type Token, type PoolRecord } from '../../exchange'
import { configureRouting, type RoutingDeploymentJson } from '../config/settings'
import { createOnChainPoolProvider } from '../candidates/candidatePools'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { createQuoteProvider } from '../quoting/quoteProvider'
import { createGasLimitedMulticall } from '../chain/gasLimitedMulticall'
import { computeAllRoutes } from '../search/computeAllRoutes'
import { getBestTrade } from '../search/getBestTrade'
import { withGasAdjustedQuote } from '../quoting/quoteRoute'
import { needsOnChainQuote } from '../quoting/onchainQuoter'
import { quoteLocally } from '../quoting/localQuoter'
import type { CandidatePool, QuoteProvider, RouteWithoutQuote, RouteWithQuote, QuoteOptions } from '../types'

const settingsPath = process.env.DEVNET_SETTINGS
const rpcUrl = process.env.DEVNET_RPC_URL
if (!settingsPath || !rpcUrl) throw new Error('run through devnet/scripts/with-devnet.sh')
const json = JSON.parse(fs.readFileSync(settingsPath, 'utf8'))
json.chain.rpcHttp = rpcUrl
configureRouting(json as RoutingDeploymentJson)

let requests = 0
const client = withReadActions(
  createClient({
    transport: http(rpcUrl, { onFetchRequest: () => void requests++ }),
    batch: { multicall: { batchSize: 204_800, wait: 16 } },
  }),
)
const token = (key: string): Token => {
  const t = json.tokens[key]
  return new ERC20Token(369, t.address, t.decimals, t.symbol, t.name)
}

/** Stable coins at one dollar: the price API is outside this machine. */
const priceApi = async (url: string) => {
  const stable = ['usdc', 'usdt', 'dai'].map((k) => json.tokens[k].address.toLowerCase())
  const items = decodeURIComponent(url.split('/prices/current/')[1] ?? '').split(',')
  const coins = Object.fromEntries(items.filter((i) => stable.includes(i.split(':')[1]?.toLowerCase())).map((i) => [i, { price: 1 }]))
  return { ok: true, json: async () => ({ coins }) }
}

/** Wraps a quote provider to count candidates and keep the chain's answers for a replay without RPC. */
function recording(inner: QuoteProvider) {
  const stats = { candidates: 0, onChain: 0, answers: [] as RouteWithQuote[] }
  const wrap = (fn: QuoteProvider['getRouteWithQuotesExactIn']) => async (routes: RouteWithoutQuote[], options: QuoteOptions) => {
    stats.candidates += routes.length
    stats.onChain += routes.filter(needsOnChainQuote).length
    const answers = await fn(routes, options)
    stats.answers.push(...answers)
    return answers
  }
  return {
    stats,
    provider: { getRouteWithQuotesExactIn: wrap(inner.getRouteWithQuotesExactIn), getRouteWithQuotesExactOut: wrap(inner.getRouteWithQuotesExactOut) },
  }
}

/** Answers on-chain candidates from a recording (or a formula), local ones with the real math: the search without RPC. */
function replaying(answerFor: (route: RouteWithoutQuote) => { raw: bigint; ticks: number[] } | undefined, tradeType: TradeType): QuoteProvider {
  const quote = async (routes: RouteWithoutQuote[], { gasModel }: QuoteOptions) => {
    const local = await quoteLocally(
      routes.filter((r) => !needsOnChainQuote(r)),
      tradeType,
      gasModel,
    )
    const chain = routes.filter(needsOnChainQuote).flatMap((route) => {
      const answer = answerFor(route)
      return answer ? [withGasAdjustedQuote(route, answer.raw, tradeType, gasModel, answer.ticks)] : []
    })
    return [...local, ...chain]
  }
  return { getRouteWithQuotesExactIn: quote, getRouteWithQuotesExactOut: quote }
}

const routeKey = (route: RouteWithoutQuote) => `${route.pools.map((p) => ('address' in p && p.address) || p.type).join('>')}@${route.percent}`

async function cpuTime(run: () => Promise<unknown>, rounds = 5): Promise<number> {
  await run() // warm caches and the JIT
  const times: number[] = []
  for (let i = 0; i < rounds; i++) {
    const start = performance.now()
    await run()
    times.push(performance.now() - start)
  }
  return times.sort((a, b) => a - b)[Math.floor(rounds / 2)]
}

async function measureDevnetPair(label: string, amount: CurrencyAmount<Currency>, other: Currency) {
  const poolProvider = createOnChainPoolProvider({ client, fetchImpl: priceApi })
  const multicall = createGasLimitedMulticall(client, json.contracts.interfaceMulticall)
  let quoteMulticalls = 0
  const quoter = createQuoteProvider({
    v3Quoter: json.contracts.v3Quoter,
    mixedRouteQuoter: json.contracts.mixedRouteQuoter,
    multicall: (calls, block) => {
      quoteMulticalls++
      return multicall(calls, block)
    },
  })
  const { stats, provider } = recording(quoter)
  const blockNumber = await client.getBlockNumber()
  const gasPriceWei = await client.getGasPrice()
  requests = 0
  const start = performance.now()
  // what the page does (candidates), then what the worker does (search), back to back
  const pools: CandidatePool[] = await poolProvider.getCandidatePools({ currencyA: amount.currency, currencyB: other, blockNumber })
  const candidateRequests = requests
  const trade = await getBestTrade(amount, other, TradeType.EXACT_INPUT, {
    poolProvider: createStaticPoolProvider(pools),
    quoteProvider: provider,
    gasPriceWei,
    blockNumber,
  })
  const wall = performance.now() - start
  const quotingRequests = requests - candidateRequests
  const routes = computeAllRoutes(amount.currency, other, pools)

  const recorded = new Map(stats.answers.filter(needsOnChainQuote).map((r) => [routeKey(r), { raw: r.quote.quotient, ticks: [] as number[] }]))
  const replay = replaying((route) => recorded.get(routeKey(route)), TradeType.EXACT_INPUT)
  const cpu = await cpuTime(() =>
    getBestTrade(amount, other, TradeType.EXACT_INPUT, { poolProvider: createStaticPoolProvider(pools), quoteProvider: replay, gasPriceWei, blockNumber }),
  )
  return {
    label,
    pools: `${pools.filter((p) => p.type === PoolType.V2).length} V2 + ${pools.filter((p) => p.type === PoolType.V3).length} V3`,
    routes: routes.length,
    quoted: `${stats.candidates} (${stats.onChain} on chain)`,
    rpc: `${candidateRequests} for candidates + ${quotingRequests} for quoting (${quoteMulticalls} quote multicalls; ceil(${stats.onChain}/150) = ${Math.ceil(stats.onChain / 150)})`,
    wallMs: wall.toFixed(0),
    searchCpuMs: cpu.toFixed(1),
    split: trade.routes.map((r) => r.percent).join('/'),
  }
}

/** The selection ceiling, synthetically: 19 classic and 20 concentrated pools among eight tokens, quoted by formula. */
async function measureCeiling() {
  const tokens = ['wpls', 'dtoken', 'dai', 'usdc', 'usdt', 'weth', 'hex', 'wbtc'].map(token)
  const [a, b] = [tokens[5], tokens[6]]
  const pairs: [Token, Token][] = []
  for (let i = 0; i < tokens.length; i++) for (let j = i + 1; j < tokens.length; j++) pairs.push([tokens[i], tokens[j]])
  const pools: PoolRecord[] = []
  for (const [x, y] of pairs.slice(0, 19)) {
    const [t0, t1] = x.sortsBefore(y) ? [x, y] : [y, x]
    pools.push({ type: PoolType.V2, reserve0: CurrencyAmount.fromRawAmount(t0, 10n ** 30n), reserve1: CurrencyAmount.fromRawAmount(t1, 10n ** 30n) })
  }
  let n = 1
  for (const [x, y] of pairs.slice(0, 5)) {
    for (const fee of [100, 500, 2500, 10000] as const) {
      const [t0, t1] = x.sortsBefore(y) ? [x, y] : [y, x]
      pools.push({
        type: PoolType.V3,
        token0: t0,
        token1: t1,
        fee,
        liquidity: 10n ** 24n,
        sqrtRatioX96: 1n << 96n,
        tick: 0,
        address: `0x${(n++).toString(16).padStart(40, 'f')}`,
        token0ProtocolFee: new Percent(0, 100),
        token1ProtocolFee: new Percent(0, 100),
      })
    }
  }
  const amount = CurrencyAmount.fromRawAmount(a, 10n ** 24n)
  // concave synthetic quotes so that splitting pays and the search explores deep
  const quoteOf = (route: RouteWithoutQuote) => {
    const x = route.amount.quotient
    return { raw: (x * 10n ** 26n) / (10n ** 26n + x * BigInt(route.pools.length)), ticks: [1] }
  }
  const routes = computeAllRoutes(a, b, pools)
  const provider = replaying(quoteOf, TradeType.EXACT_INPUT)
  let splits = ''
  const cpu = await cpuTime(async () => {
    const trade = await getBestTrade(amount, b, TradeType.EXACT_INPUT, {
      poolProvider: createStaticPoolProvider(pools),
      quoteProvider: provider,
      gasPriceWei: 1n,
    })
    splits = trade.routes.map((r) => r.percent).join('/')
  })
  return {
    label: `${a.symbol} -> ${b.symbol} (synthetic ceiling)`,
    pools: '19 V2 + 20 V3',
    routes: routes.length,
    quoted: `${routes.length * 20}`,
    rpc: 'none',
    wallMs: '-',
    searchCpuMs: cpu.toFixed(1),
    split: splits,
  }
}

async function main() {
  const rows = [
    await measureDevnetPair('HEX -> USDT (two hops)', CurrencyAmount.fromRawAmount(token('hex'), 10_000n * 10n ** 8n), token('usdt')),
    await measureDevnetPair('USDC -> WPLS (busiest pair, large)', CurrencyAmount.fromRawAmount(token('usdc'), 400_000n * 10n ** 6n), token('wpls')),
    await measureDevnetPair('DEX -> WETH (many pools)', CurrencyAmount.fromRawAmount(token('dtoken'), 50_000n * 10n ** 18n), token('weth')),
    await measureCeiling(),
  ]
  console.table(rows)
}

main().catch((error) => {
  console.error(error)
  process.exit(1)
})
