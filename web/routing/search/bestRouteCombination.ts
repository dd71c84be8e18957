import Queue from 'mnemonist/queue'
import { CurrencyAmount, TradeType, getPoolAddress, type Currency } from '../../exchange'
import { getRoutingSettings } from '../config/settings'
import { MAX_SPLITS } from '../config/constants'
import type { RouteWithQuote } from '../types'

export interface BestRouteCombination {
  quote: CurrencyAmount<Currency>
  quoteGasAdjusted: CurrencyAmount<Currency>
  routes: RouteWithQuote[]
  gasEstimate: bigint
  gasCostInUSD: CurrencyAmount<Currency>
}

interface Candidate {
  route: RouteWithQuote
  /** Gas-adjusted quote in raw units, signed so that higher is always better. */
  score: bigint
  /** The route's pools as small numbers, one per distinct pool address. */
  pools: number[]
}

interface QueueEntry {
  picked: Candidate[]
  /** Sum of the picked scores. */
  score: bigint
  remainingPercent: number
  percentIndex: number
}

/** Numbers the pools by address; the fractions of one route share its pools array, so each array is looked at once. */
function createPoolNumbering() {
  const byAddress = new Map<string, number>()
  const byRoute = new Map<RouteWithQuote['pools'], number[]>()
  const numbersOf = (pools: RouteWithQuote['pools']): number[] => {
    let numbers = byRoute.get(pools)
    if (!numbers) {
      numbers = pools.map((pool) => {
        const address = getPoolAddress(pool)
        let n = byAddress.get(address)
        if (n === undefined) byAddress.set(address, (n = byAddress.size))
        return n
      })
      byRoute.set(pools, numbers)
    }
    return numbers
  }
  return { numbersOf, count: () => byAddress.size }
}

function firstCandidateWithoutUsedPools(candidates: Candidate[], used: Uint8Array): Candidate | undefined {
  outer: for (const candidate of candidates) {
    for (const pool of candidate.pools) if (used[pool]) continue outer
    return candidate
  }
  return undefined
}

/**
 * The best way to cover 100 % of the amount with up to `maxSplits` quoted
 * routes that share no pool, by gas-adjusted quote. Combinations are built
 * breadth first from the best (and second-best) route of each percent; a
 * split replaces the best only when strictly better.
 */
export function getBestSwapRoute(
  routesWithQuote: RouteWithQuote[],
  tradeType: TradeType,
  { maxSplits = MAX_SPLITS, minSplits = 0 }: { maxSplits?: number; minSplits?: number } = {},
): RouteWithQuote[] | null {
  // exact output wants the lowest input: negate so that higher is better for both
  const sign = tradeType === TradeType.EXACT_INPUT ? 1n : -1n
  const numbering = createPoolNumbering()
  const byPercent = new Map<number, Candidate[]>()
  for (const route of routesWithQuote) {
    const candidate = { route, score: sign * route.quoteAdjustedForGas.quotient, pools: numbering.numbersOf(route.pools) }
    const list = byPercent.get(route.percent)
    if (list) list.push(candidate)
    else byPercent.set(route.percent, [candidate])
  }
  for (const list of byPercent.values()) list.sort((a, b) => (a.score === b.score ? 0 : a.score > b.score ? -1 : 1))
  const percents = [...byPercent.keys()].sort((a, b) => b - a)
  const candidatesAt = percents.map((percent) => byPercent.get(percent)!)

  let best: Candidate[] | null = null
  let bestScore = 0n
  const single = byPercent.get(100)?.[0]
  if (single && minSplits <= 1) {
    best = [single]
    bestScore = single.score
  }

  const queue = new Queue<QueueEntry>()
  percents.forEach((percent, percentIndex) => {
    const [first, second] = candidatesAt[percentIndex]
    queue.enqueue({ picked: [first], score: first.score, remainingPercent: 100 - percent, percentIndex })
    if (second) queue.enqueue({ picked: [second], score: second.score, remainingPercent: 100 - percent, percentIndex })
  })

  // pools of the entry being extended; marked and cleared per entry instead of a set per entry
  const used = new Uint8Array(numbering.count())
  let splits = 1
  while (queue.size > 0) {
    splits += 1
    if (splits > maxSplits) break
    if (splits >= 3 && best && best.length < splits - 1) break
    let layer = queue.size
    while (layer-- > 0) {
      const entry = queue.dequeue()!
      for (const c of entry.picked) for (const pool of c.pools) used[pool] = 1
      for (let i = entry.percentIndex; i < percents.length; i++) {
        const percent = percents[i]
        if (percent > entry.remainingPercent) continue
        const next = firstCandidateWithoutUsedPools(candidatesAt[i], used)
        if (!next) continue
        const remainingPercent = entry.remainingPercent - percent
        const score = entry.score + next.score
        if (remainingPercent === 0) {
          if (entry.picked.length + 1 < minSplits) continue
          if (!best || score > bestScore) {
            best = [...entry.picked, next]
            bestScore = score
          }
        } else {
          queue.enqueue({ picked: [...entry.picked, next], score, remainingPercent, percentIndex: i })
        }
      }
      for (const c of entry.picked) for (const pool of c.pools) used[pool] = 0
    }
  }
  return best ? best.map((c) => c.route) : null
}

function rescale(amount: CurrencyAmount<Currency>, to: Currency): CurrencyAmount<Currency> {
  return CurrencyAmount.fromFractionalAmount(to, amount.numerator * 10n ** BigInt(to.decimals), amount.denominator * 10n ** BigInt(amount.currency.decimals))
}

/**
 * The best split for the amount, with its totals: raw quote, gas-adjusted
 * quote, gas and dollar gas cost. Routes come largest amount first; the raw
 * units the percent fractions left over go to the last route.
 */
export function getBestRouteCombinationByQuotes(
  amount: CurrencyAmount<Currency>,
  quoteCurrency: Currency,
  routesWithQuote: RouteWithQuote[],
  tradeType: TradeType,
  options: { maxSplits?: number; minSplits?: number } = {},
): BestRouteCombination | null {
  const chosen = getBestSwapRoute(routesWithQuote, tradeType, options)
  if (!chosen) return null
  const chainId = amount.currency.chainId
  const usdToken = getRoutingSettings(chainId)?.usdGasToken
  if (!usdToken) throw new Error(`Could not find a USD token for computing gas costs on ${chainId}`)

  const zeroQuote = CurrencyAmount.fromRawAmount(quoteCurrency, 0n)
  const quote = chosen.reduce((sum, r) => sum.add(CurrencyAmount.fromFractionalAmount(quoteCurrency, r.quote.numerator, r.quote.denominator)), zeroQuote)
  const quoteGasAdjusted = chosen.reduce(
    (sum, r) => sum.add(CurrencyAmount.fromFractionalAmount(quoteCurrency, r.quoteAdjustedForGas.numerator, r.quoteAdjustedForGas.denominator)),
    zeroQuote,
  )
  const gasEstimate = chosen.reduce((sum, r) => sum + r.gasEstimate, 0n)
  const gasCostInUSD = chosen.reduce<CurrencyAmount<Currency>>(
    (sum, r) => sum.add(rescale(r.gasCostInUSD, usdToken)),
    CurrencyAmount.fromRawAmount<Currency>(usdToken, 0n),
  )

  const routes = chosen
    .map((r) => ({ ...r, amount: CurrencyAmount.fromRawAmount(amount.currency, r.amount.quotient) }))
    .sort((a, b) => (a.amount.greaterThan(b.amount) ? -1 : b.amount.greaterThan(a.amount) ? 1 : 0))
  const covered = routes.reduce((sum, r) => sum + r.amount.quotient, 0n)
  const remainder = amount.quotient - covered
  if (remainder > 0n) {
    const last = routes[routes.length - 1]
    routes[routes.length - 1] = { ...last, amount: last.amount.add(CurrencyAmount.fromRawAmount(amount.currency, remainder)) }
  }
  return { quote, quoteGasAdjusted, routes, gasEstimate, gasCostInUSD }
}
