// The farm figures worked out from the chain alone, without the site's code:
// reserves, supplies, weights and the reward rate read by raw eth_call, the
// reward token's dollar price from the pools' own quotes, all in exact
// fractions until the point where the page turns a figure into a float.
import { rpc, settings, token } from '../fixtures.mjs'

const SELECTORS = {
  balanceOf: '0x70a08231', // balanceOf(address)
  totalSupply: '0x18160ddd', // totalSupply()
  decimals: '0x313ce567', // decimals()
  poolInfo: '0x1526fe27', // poolInfo(uint256)
  totalAllocPoint: '0x17caf6f1', // totalAllocPoint()
  zoqPerSecond: '0xa673b705', // zoqPerSecond()
  getAmountsIn: '0x1f00ca74', // getAmountsIn(uint256,address[])
  quoteExactOutputSingle: '0xbd21704a', // quoteExactOutputSingle((address,address,uint256,uint24,uint160))
}

const word = (value) => (typeof value === 'bigint' ? value.toString(16) : value.toLowerCase().replace(/^0x/, '')).padStart(64, '0')
const hexBlock = (block) => `0x${BigInt(block).toString(16)}`

async function call(to, data, block) {
  const result = await rpc('eth_call', [{ to, data }, hexBlock(block)])
  return typeof result === 'string' && result.length > 2 ? result : null
}
const uintAt = (hex, index = 0) => BigInt('0x' + hex.slice(2 + index * 64, 2 + (index + 1) * 64))
async function readUint(to, data, block, index = 0) {
  const result = await call(to, data, block)
  if (result === null) throw new Error(`no answer from ${to} to ${data.slice(0, 10)}`)
  return uintAt(result, index)
}

// ---- exact fractions of bigints

const gcd = (a, b) => {
  a = a < 0n ? -a : a
  while (b) [a, b] = [b, a % b]
  return a
}
/** n ÷ d in lowest terms, d > 0. */
export function q(n, d = 1n) {
  n = BigInt(n)
  d = BigInt(d)
  if (d === 0n) throw new Error('division by zero')
  if (d < 0n) [n, d] = [-n, -d]
  const g = gcd(n, d) || 1n
  return { n: n / g, d: d / g }
}
export const mul = (...xs) => xs.reduce((a, b) => q(a.n * b.n, a.d * b.d))
export const div = (a, b) => q(a.n * b.d, a.d * b.n)
export const isZero = (a) => a.n === 0n
/** The exact value of a decimal text ("1234.56"). */
export function fromDecimalText(text) {
  const [whole, fraction = ''] = text.split('.')
  return q(BigInt(whole + fraction), 10n ** BigInt(fraction.length))
}
/** Rounded half away from zero to `places` decimals, as text (non-negative values only). */
export function toFixedHalfUp(a, places) {
  const scale = 10n ** BigInt(places)
  const scaled = (a.n * scale * 2n + a.d) / (2n * a.d)
  const text = scaled.toString().padStart(places + 1, '0')
  return places === 0 ? text : `${text.slice(0, -places)}.${text.slice(-places)}`
}
/** The nearest float: forty significant digits of text are read correctly rounded by `Number`. */
export function toNumber(a) {
  if (isZero(a)) return 0
  const digits = a.n.toString().length - a.d.toString().length
  const shift = 40 - digits
  const scaled = shift >= 0 ? (a.n * 10n ** BigInt(shift)) / a.d : a.n / (a.d * 10n ** BigInt(-shift))
  return Number(`${scaled}e${-shift}`)
}
/** `digits` significant digits, half up (positive values only). */
export function toSignificant(a, digits) {
  let exponent = a.n.toString().length - a.d.toString().length
  // 10^exponent <= a < 10^(exponent+1)
  if (a.n * (exponent >= 0 ? 1n : 10n ** BigInt(-exponent)) < a.d * (exponent >= 0 ? 10n ** BigInt(exponent) : 1n)) exponent -= 1
  const shift = digits - 1 - exponent
  const scale = 10n ** BigInt(Math.abs(shift))
  const scaledN = shift >= 0 ? a.n * scale : a.n
  const scaledD = shift >= 0 ? a.d : a.d * scale
  const rounded = (scaledN * 2n + scaledD) / (2n * scaledD)
  return shift >= 0 ? q(rounded, scale) : q(rounded * scale)
}

// ---- the reward token's dollar price

const PRICING_USDC = 5n // whole USDC bought to price the reward token

/** Pools the route search may use: classic pairs of the current generation and concentrated pools. */
function tradingPools() {
  const pairs = settings.devnet.pairs.filter((p) => p.source === 'v2').map((p) => ({ kind: 'v2', tokens: p.tokens, address: p.address }))
  const pools = settings.devnet.pools.map((p) => ({ kind: 'v3', tokens: p.tokens, fee: p.fee, address: p.address }))
  return [...pairs, ...pools]
}

/** Every path of at most `maxHops` pools from `from` to `to` that visits no token twice. */
function paths(from, to, maxHops) {
  const found = []
  const walk = (at, hops, seen) => {
    if (at === to && hops.length) return found.push(hops)
    if (hops.length === maxHops) return
    for (const pool of tradingPools()) {
      if (!pool.tokens.includes(at)) continue
      const next = pool.tokens[0] === at ? pool.tokens[1] : pool.tokens[0]
      if (seen.has(next)) continue
      walk(next, [...hops, { pool, tokenIn: at, tokenOut: next }], new Set([...seen, next]))
    }
  }
  walk(from, [], new Set([from]))
  return found
}

/** What one pool asks for `amountOut` of its output, as the chain's router or quoter works it out. */
async function amountInOf({ pool, tokenIn, tokenOut }, amountOut, block) {
  const a = token(tokenIn).address
  const b = token(tokenOut).address
  if (pool.kind === 'v2') {
    // getAmountsIn(amountOut, [a, b]): offset, amountOut, length, a, b
    const data = SELECTORS.getAmountsIn + word(amountOut) + word(64n) + word(2n) + word(a) + word(b)
    const result = await call(settings.contracts.v2Router, data, block)
    return result === null ? null : uintAt(result, 2)
  }
  const data = SELECTORS.quoteExactOutputSingle + word(a) + word(b) + word(amountOut) + word(BigInt(pool.fee)) + word(0n)
  const result = await call(settings.contracts.v3Quoter, data, block)
  return result === null ? null : uintAt(result, 0)
}

/** USD per whole reward token when `amountIn` raw reward tokens buy 5 USDC. */
function priceOf(amountIn) {
  const usdc = token('usdc')
  const reward = token('gtoken')
  return q(PRICING_USDC * 10n ** BigInt(usdc.decimals) * 10n ** BigInt(reward.decimals), amountIn * 10n ** BigInt(usdc.decimals))
}

/**
 * What 5 USDC cost in reward tokens at `block` along every path of up to 3
 * pools, each pool worked backwards from the USDC end by the chain's own
 * router or quoter; cheapest first.
 */
export async function rewardQuotes(block) {
  const out = PRICING_USDC * 10n ** BigInt(token('usdc').decimals)
  const quotes = []
  for (const path of paths('gtoken', 'usdc', 3)) {
    let amount = out
    for (const hop of [...path].reverse()) {
      amount = amount === null ? null : await amountInOf(hop, amount, block)
    }
    if (amount !== null && amount > 0n) {
      quotes.push({ amountIn: amount, price: priceOf(amount), path: path.map((h) => `${h.tokenIn}>${h.tokenOut}:${h.pool.kind}${h.pool.fee ?? ''}`).join(' ') })
    }
  }
  return quotes.sort((x, y) => (x.amountIn < y.amountIn ? -1 : x.amountIn > y.amountIn ? 1 : 0))
}

/**
 * The path whose chain quote is the reward price the page shows (its 18
 * significant digits), or undefined when no path of the chain quotes it.
 */
export async function pathQuoting(priceText, block) {
  const shown = fromDecimalText(priceText)
  const quotes = await rewardQuotes(block)
  const rank = quotes.findIndex((quote) => {
    const rounded = toSignificant(quote.price, 18)
    return rounded.n === shown.n && rounded.d === shown.d
  })
  return rank < 0 ? undefined : { ...quotes[rank], rank: rank + 1, of: quotes.length, cheapest: quotes[0] }
}

// ---- the farms' public figures

const configOrder = [1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4]
const NATIVE_REFERENCE_PID = 6

/**
 * Each listed farm's staked value, LP token price and pool weight at `block`,
 * from the pair's balances, the LP supply, the master contract's LP balance
 * and its weights; prices as the farm table derives them through the
 * reference pair and the quote token's own farm.
 */
export async function farmFigures(block) {
  const master = settings.contracts.masterChef
  const totalAlloc = await readUint(master, SELECTORS.totalAllocPoint, block)
  const zoqPerSecond = q(await readUint(master, SELECTORS.zoqPerSecond, block), 10n ** 18n)
  const farms = new Map()
  for (const pid of configOrder) {
    const farm = settings.devnet.farms.find((f) => f.pid === pid)
    const lp = farm.lpAddress
    const tokenInfo = token(farm.token)
    const quoteInfo = token(farm.quoteToken)
    const tokenReserve = await readUint(tokenInfo.address, SELECTORS.balanceOf + word(lp), block)
    const quoteReserve = await readUint(quoteInfo.address, SELECTORS.balanceOf + word(lp), block)
    const supply = await readUint(lp, SELECTORS.totalSupply, block)
    const staked = await readUint(lp, SELECTORS.balanceOf + word(master), block)
    const alloc = await readUint(master, SELECTORS.poolInfo + word(BigInt(pid)), block, 1)
    const tokenAmount = q(tokenReserve, 10n ** BigInt(tokenInfo.decimals))
    const quoteAmount = q(quoteReserve, 10n ** BigInt(quoteInfo.decimals))
    farms.set(pid, {
      pid,
      quoteSymbol: quoteInfo.symbol,
      tokenSymbol: tokenInfo.symbol,
      tokenAmount,
      supply,
      lpTotalInQuoteToken: mul(quoteAmount, q(staked, supply), q(2n)),
      tokenPriceVsQuote: div(quoteAmount, tokenAmount),
      poolWeight: q(alloc, totalAlloc),
    })
  }
  const native = div(q(1n), farms.get(NATIVE_REFERENCE_PID).tokenPriceVsQuote)
  const viaFarmOf = (symbol) => {
    const all = configOrder.map((pid) => farms.get(pid))
    return all.find((f) => f.tokenSymbol === symbol && ['WPLS', 'USDC'].includes(f.quoteSymbol)) ?? all.find((f) => f.tokenSymbol === symbol)
  }
  const quotePriceOf = (farm) => {
    if (farm.quoteSymbol === 'USDC') return q(1n)
    if (farm.quoteSymbol === 'WPLS') return native
    const via = viaFarmOf(farm.quoteSymbol)
    if (via?.quoteSymbol === 'WPLS') return mul(native, via.tokenPriceVsQuote)
    if (via?.quoteSymbol === 'USDC') return via.tokenPriceVsQuote
    return q(0n)
  }
  for (const farm of farms.values()) {
    farm.quoteTokenPriceUsd = quotePriceOf(farm)
    farm.tokenPriceUsd = mul(farm.tokenPriceVsQuote, farm.quoteTokenPriceUsd)
    farm.lpTokenPrice = mul(farm.tokenPriceUsd, farm.tokenAmount, q(2n * 10n ** 18n, farm.supply))
    farm.liquidity = mul(farm.lpTotalInQuoteToken, farm.quoteTokenPriceUsd)
  }
  return { farms, zoqPerSecond }
}

/** The farm's APR in percent at a reward price (exact), as the page's float. */
export function aprOf(farm, zoqPerSecond, price) {
  return toNumber(div(mul(farm.poolWeight, q(31_536_000n), zoqPerSecond, price, q(100n)), farm.liquidity))
}

// ---- the ROI calculator's figures, by the calculator's own rules

export const DURATION_DAYS = [1, 7, 30, 365, 1825]
export const COMPOUNDS_PER_DAY = [1, 0.142857142, 0.071428571, 0.033333333]

const en = (value, places) => value.toLocaleString('en-US', { minimumFractionDigits: places, maximumFractionDigits: places })

/** Reward tokens earned by `principal` tokens over `days` at `apr` percent, compounded `perDay` times a day (simple at 0). */
function interest(principal, apr, perDay, days) {
  const rate = apr / 100
  const n = 365 * perDay
  return n === 0 ? (principal * rate * days) / 365 : principal * (1 + rate / n) ** ((n * days) / 365) - principal
}

/** Growth factor less one over `days`. */
function growth(apr, perDay, days) {
  const n = 365 * perDay
  const years = days / 365
  return n > 0 ? (1 + apr / 100 / n) ** (n * years) - 1 : (apr / 100) * years
}

/**
 * What the result card shows for a USD principal: the reward tokens earned
 * over the duration (3 places below a reward price of 500, else 5), their
 * dollars and the percentage of the principal.
 */
export function roiForPrincipal({ principalUsd, apr, rewardPrice, durationIndex, perDay }) {
  const principal = principalUsd / rewardPrice
  const places = Math.round(rewardPrice / 1000) > 0 ? 5 : 3
  const tokens = parseFloat(interest(principal, apr, perDay, DURATION_DAYS[durationIndex]).toFixed(places))
  const usd = tokens * rewardPrice
  return {
    usd: `$${en(usd, usd > 1_000_000 ? 0 : 2)}`,
    tokens: `~ ${tokens} ZOQ`,
    percentage: `(${en(principalUsd === 0 ? 0 : (usd / principalUsd) * 100, 2)}%)`,
  }
}

/** The principal, in USD text, that earns `targetUsd` over the duration, and the card's other figures. */
export function principalForRoi({ targetUsd, apr, rewardPrice, durationIndex, perDay }) {
  const principal = parseFloat((targetUsd / growth(apr, perDay, DURATION_DAYS[durationIndex])).toFixed(2))
  return {
    principalUsd: principal.toFixed(2),
    tokens: `~ ${targetUsd / rewardPrice} ZOQ`,
    percentage: `(${en((targetUsd / principal) * 100, 2)}%)`,
  }
}
