// Chain reads of the swap scenarios: balances at a block and the receipt of
// the transaction the page sent.
import { receiptOf, rpc } from '../fixtures.mjs'

const pad = (address) => address.slice(2).toLowerCase().padStart(64, '0')

/** Raw balance of `currency` ('native' or a token address) held by `owner` at `block` (a number or 'latest'). */
export async function balanceAt(currency, owner, block = 'latest') {
  const tag = typeof block === 'number' || typeof block === 'bigint' ? `0x${BigInt(block).toString(16)}` : block
  if (currency === 'native') return BigInt(await rpc('eth_getBalance', [owner, tag]))
  return BigInt(await rpc('eth_call', [{ to: currency, data: `0x70a08231${pad(owner)}` }, tag]))
}

export { receiptOf }

/**
 * How the transaction `hash` changed `owner`'s balance of `currency`: the
 * balance at its block less the one before. The native currency adds the gas
 * back when the owner sent the transaction, so the change is the trade's own.
 */
export async function balanceChange(hash, currency, owner) {
  const receipt = await receiptOf(hash)
  if (receipt.status !== '0x1') throw new Error(`transaction ${hash} reverted`)
  const block = BigInt(receipt.blockNumber)
  let change = (await balanceAt(currency, owner, block)) - (await balanceAt(currency, owner, block - 1n))
  if (currency === 'native' && receipt.from.toLowerCase() === owner.toLowerCase()) {
    change += BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice)
  }
  return change
}

/**
 * Brings the chain's clock up to the wall clock (never back). The devnet adds
 * one second per mined block, so after a quiet while its time lags the real
 * one, which a real chain never does; a deadline taken from the chain's time
 * and checked against the wall clock (as the V1 path does) needs the two to agree.
 */
export async function syncChainClock() {
  const latest = await rpc('eth_getBlockByNumber', ['latest', false])
  const now = Math.floor(Date.now() / 1000)
  if (Number(BigInt(latest.timestamp)) >= now) return
  await rpc('evm_setNextBlockTimestamp', [now])
  await rpc('evm_mine', [])
}

/** The classic (V2) pair's reserves of two tokens keyed by lower-case address; nothing when the pair is missing or a side is empty. */
async function classicReserves(factory, tokenA, tokenB) {
  const pair = `0x${(await rpc('eth_call', [{ to: factory, data: `0xe6a43905${pad(tokenA)}${pad(tokenB)}` }, 'latest'])).slice(-40)}`
  if (BigInt(pair) === 0n) return undefined
  const answer = (await rpc('eth_call', [{ to: pair, data: '0x0902f1ac' }, 'latest'])).slice(2)
  const [r0, r1] = [BigInt(`0x${answer.slice(0, 64)}`), BigInt(`0x${answer.slice(64, 128)}`)]
  if (r0 === 0n || r1 === 0n) return undefined
  const [t0, t1] = BigInt(tokenA) < BigInt(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  return { [t0.toLowerCase()]: r0, [t1.toLowerCase()]: r1 }
}

/**
 * The dollar value of `raw` units of `token` (the wrapped native token for
 * the native currency) as "$" with 2 decimals (half up) and grouping, priced
 * by the classic pairs with the wrapped native token and with USDC: USDC is
 * 1; the wrapped native token goes through its USDC pair; any other token
 * uses its direct USDC pair when that holds more USDC than its native pair's
 * native side is worth, else its native pair times the native token's price.
 */
export async function classicUsdText(factory, { token, raw }, { usdc, wpls }) {
  const [t, u, w] = [token, usdc.address, wpls].map((a) => a.toLowerCase())
  const nativeUsdc = await classicReserves(factory, w, u)
  let num // value in raw USDC units is num / den
  let den
  if (t === u) [num, den] = [raw, 1n]
  else if (t === w) {
    if (!nativeUsdc) return undefined
    ;[num, den] = [raw * nativeUsdc[u], nativeUsdc[w]]
  } else {
    const viaNative = await classicReserves(factory, t, w)
    const direct = await classicReserves(factory, t, u)
    const nativeSide = viaNative && nativeUsdc ? (viaNative[w] * nativeUsdc[u]) / nativeUsdc[w] : 0n
    if (direct && direct[u] > nativeSide) [num, den] = [raw * direct[u], direct[t]]
    else if (viaNative && nativeUsdc) [num, den] = [raw * viaNative[w] * nativeUsdc[u], viaNative[t] * nativeUsdc[w]]
    else return undefined
  }
  const scale = 10n ** BigInt(usdc.decimals)
  const cents = (2n * num * 100n + den * scale) / (2n * den * scale)
  const whole = (cents / 100n).toString().replace(/\B(?=(\d{3})+(?!\d))/g, ',')
  return `$${whole}.${(cents % 100n).toString().padStart(2, '0')}`
}

/** Raw units as exact decimal text (no grouping, no trailing zeros). */
export function exactDecimal(raw, decimals) {
  const text = raw.toString().padStart(decimals + 1, '0')
  const fraction = text.slice(text.length - decimals).replace(/0+$/, '')
  const integer = text.slice(0, text.length - decimals)
  return fraction ? `${integer}.${fraction}` : integer
}

/** Decimal text as raw units. */
export function rawOf(text, decimals) {
  const [integer, fraction = ''] = text.split('.')
  return BigInt(integer || '0') * 10n ** BigInt(decimals) + BigInt((fraction + '0'.repeat(decimals)).slice(0, decimals) || '0')
}
