import type { ReadClient } from '../chain/createReadClient'
// Worker-side CPU of one route search for the devnet's busiest pair
// (WPLS -> DAI): the candidate pools are read once, as the page hands them
// to the worker, then the search is repeated. Three figures per amount:
//   with quoting  - the whole search with the chain's quoters (call encoding,
//                   JSON-RPC client, answer decoding) as the worker runs it;
//                   the chain's own work runs in another process and is not
//                   counted;
//   general coder - the same, with the multicall's calldata and answer
//                   through the general ABI coder only (what the hex codec
//                   in chain/gasLimitedMulticall.ts saves);
//   search only   - the same search replaying the chain's recorded answers.
// CPU is this process's user + system time, so other load on the machine
// does not inflate it. ROUNDS sets the repetitions (default 30).
//   bash devnet/scripts/with-devnet.sh bash web/routing/bench/run.sh
import os from 'node:os'
import { CurrencyAmount, TradeType, type Currency, type SmartTrade, type Token } from '../../exchange'
import { createOnChainPoolProvider } from '../candidates/candidatePools'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { decodeFunctionResult, encodeFunctionData } from 'viem'
import { INTERFACE_MULTICALL_ABI, createGasLimitedMulticall } from '../chain/gasLimitedMulticall'
import type { GasLimitedMulticall } from '../quoting/onchainQuoter'
import { createQuoteProvider } from '../quoting/quoteProvider'
import { needsOnChainQuote } from '../quoting/onchainQuoter'
import { quoteLocally } from '../quoting/localQuoter'
import { withGasAdjustedQuote } from '../quoting/quoteRoute'
import { computeAllRoutes } from '../search/computeAllRoutes'
import { getBestTrade } from '../search/getBestTrade'
import { loadDevnet, stablePriceApi } from '../test/devnet'
import type { CandidatePool, QuoteOptions, QuoteProvider, RouteWithQuote, RouteWithoutQuote } from '../types'

const rounds = Number(process.env.ROUNDS ?? 30)
const devnet = loadDevnet()
const { client, token } = devnet

const routeKey = (route: RouteWithoutQuote) => `${route.pools.map((p) => ('address' in p && p.address) || p.type).join('>')}@${route.amount.quotient}`

/** Keeps the chain's answers of one search, to replay them without RPC. */
function recording(inner: QuoteProvider) {
  const answers = new Map<string, { raw: bigint; ticks: number[] }>()
  let candidates = 0
  const wrap = (fn: QuoteProvider['getRouteWithQuotesExactIn']) => async (routes: RouteWithoutQuote[], options: QuoteOptions) => {
    candidates += routes.length
    // the gas model is the only way back to the ticks crossed: ask it with a probe
    const quoted = await fn(routes, {
      ...options,
      gasModel: {
        estimateGasCost(route, extra) {
          if (needsOnChainQuote(route)) answers.set(routeKey(route), { raw: 0n, ticks: extra.initializedTickCrossedList })
          return options.gasModel.estimateGasCost(route, extra)
        },
      },
    })
    for (const route of quoted) {
      const answer = answers.get(routeKey(route))
      if (answer) answer.raw = route.quote.quotient
    }
    return quoted
  }
  return {
    provider: { getRouteWithQuotesExactIn: wrap(inner.getRouteWithQuotesExactIn), getRouteWithQuotesExactOut: wrap(inner.getRouteWithQuotesExactOut) },
    answers,
    candidates: () => candidates,
  }
}

function replaying(answers: Map<string, { raw: bigint; ticks: number[] }>, tradeType: TradeType): QuoteProvider {
  const quote = async (routes: RouteWithoutQuote[], { gasModel }: QuoteOptions): Promise<RouteWithQuote[]> => {
    const local = await quoteLocally(
      routes.filter((r) => !needsOnChainQuote(r)),
      tradeType,
      gasModel,
    )
    const chain = routes.filter(needsOnChainQuote).flatMap((route) => {
      const answer = answers.get(routeKey(route))
      return answer && answer.raw > 0n ? [withGasAdjustedQuote(route, answer.raw, tradeType, gasModel, answer.ticks)] : []
    })
    return [...local, ...chain]
  }
  return { getRouteWithQuotesExactIn: quote, getRouteWithQuotesExactOut: quote }
}

/** The gas-limited multicall with the general ABI coder only, for comparison. */
function generalCoderMulticall(client: ReadClient, address: `0x${string}`): GasLimitedMulticall {
  return async (calls, blockNumber) => {
    const data = encodeFunctionData({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', args: [calls] })
    const gas = calls.reduce((sum, call) => sum + call.gasLimit, 2_000_000n)
    const { data: returned } = await client.call({ to: address, data, gas, batch: false, ...(blockNumber !== undefined ? { blockNumber } : {}) })
    if (!returned) throw new Error('Gas-limited multicall returned no data')
    const [block, results] = decodeFunctionResult({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', data: returned })
    return { blockNumber: block, results: [...results] }
  }
}

const cpuMs = () => {
  const { user, system } = process.cpuUsage()
  return (user + system) / 1000
}

async function cpuOf(run: () => Promise<unknown>): Promise<{ median: number; p90: number }> {
  await run() // warm caches and the JIT
  await run()
  const times: number[] = []
  for (let i = 0; i < rounds; i++) {
    const start = cpuMs()
    await run()
    times.push(cpuMs() - start)
  }
  times.sort((a, b) => a - b)
  return { median: times[Math.floor(rounds / 2)], p90: times[Math.min(rounds - 1, Math.ceil(rounds * 0.9) - 1)] }
}

const tradeSummary = (trade: SmartTrade) => `${trade.routes.map((r) => r.percent).join('/')} -> ${trade.outputAmount.quotient}`

async function measure(amount: CurrencyAmount<Currency>, other: Currency, tradeType: TradeType) {
  const blockNumber = await client.getBlockNumber()
  const gasPriceWei = await client.getGasPrice()
  const onChainPools = createOnChainPoolProvider({ client, fetchImpl: stablePriceApi(['usdc', 'usdt', 'dai'].map((k) => devnet.json.tokens[k].address)) })
  const pools: CandidatePool[] = await onChainPools.getCandidatePools({ currencyA: amount.currency, currencyB: other, blockNumber })
  // the gas model's own lookups come from the same candidates, as in the worker
  const poolProvider = createStaticPoolProvider(pools)
  const [input, output] = tradeType === TradeType.EXACT_INPUT ? [amount.currency, other] : [other, amount.currency]
  const routes = computeAllRoutes(input, output, pools).length

  const contracts = devnet.json.contracts as Record<string, `0x${string}`>
  const chainQuoter = createQuoteProvider({
    v3Quoter: contracts.v3Quoter,
    mixedRouteQuoter: contracts.mixedRouteQuoter,
    multicall: createGasLimitedMulticall(client, contracts.interfaceMulticall),
  })
  const generalQuoter = createQuoteProvider({
    v3Quoter: contracts.v3Quoter,
    mixedRouteQuoter: contracts.mixedRouteQuoter,
    multicall: generalCoderMulticall(client, contracts.interfaceMulticall),
  })
  const recorder = recording(chainQuoter)
  const search = (quoteProvider: QuoteProvider) => getBestTrade(amount, other, tradeType, { poolProvider, quoteProvider, gasPriceWei, blockNumber })
  const reference = await search(recorder.provider)
  const candidates = recorder.candidates()
  const withQuoting = await cpuOf(() => search(chainQuoter))
  const withGeneralCoder = await cpuOf(() => search(generalQuoter))
  if (tradeSummary(await search(generalQuoter)) !== tradeSummary(reference)) throw new Error('the general coder found another trade')
  const replay = replaying(recorder.answers, tradeType)
  const replayed = await search(replay)
  if (tradeSummary(replayed) !== tradeSummary(reference)) throw new Error('the replayed search found another trade')
  const searchOnly = await cpuOf(() => search(replay))
  return {
    search: `${amount.toExact()} ${amount.currency.symbol} ${tradeType === TradeType.EXACT_INPUT ? '->' : '<-'} ${other.symbol}`,
    pools: pools.length,
    routes,
    candidates,
    'quoting ms (median)': withQuoting.median.toFixed(1),
    'quoting ms (p90)': withQuoting.p90.toFixed(1),
    'general coder ms (median)': withGeneralCoder.median.toFixed(1),
    'general coder ms (p90)': withGeneralCoder.p90.toFixed(1),
    'search only ms (median)': searchOnly.median.toFixed(1),
    'search only ms (p90)': searchOnly.p90.toFixed(1),
    trade: tradeSummary(reference),
  }
}

async function main() {
  const wpls: Token = token('wpls')
  const dai: Token = token('dai')
  const whole = (t: Token, n: bigint) => CurrencyAmount.fromRawAmount(t, n * 10n ** BigInt(t.decimals))
  const rows = [
    await measure(whole(wpls, 100_000_000n), dai, TradeType.EXACT_INPUT),
    await measure(whole(wpls, 2_000_000_000n), dai, TradeType.EXACT_INPUT),
    await measure(whole(dai, 10_000n), wpls, TradeType.EXACT_OUTPUT),
  ]
  console.log(
    `worker-side search CPU, ${rounds} rounds; load average ${os
      .loadavg()
      .map((l) => l.toFixed(1))
      .join(' ')} on ${os.cpus().length} cores`,
  )
  console.table(rows)
}

main().catch((error) => {
  console.error(error)
  process.exit(1)
})
