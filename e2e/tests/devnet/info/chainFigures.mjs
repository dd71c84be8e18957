// Figures of the info pages worked out here, independently of the analytics
// service: locked value from the pools' token balances priced at the classic
// pairs' reserves, read straight from the chain.
import { rpc, settings } from '../fixtures.mjs'

const word = (address) => address.toLowerCase().replace(/^0x/, '').padStart(64, '0')
const call = (to, data, block) => rpc('eth_call', [{ to, data }, block])
const toBigInts = (hex) => (hex.replace(/^0x/, '').match(/.{64}/g) ?? []).map((w) => BigInt(`0x${w}`))

const balanceOf = async (token, owner, block) => toBigInts(await call(token, `0x70a08231${word(owner)}`, block))[0]
const reserves = async (pair, block) => toBigInts(await call(pair, '0x0902f1ac', block)).slice(0, 2)
const token0Of = async (pair, block) => `0x${(await call(pair, '0x0dfe1681', block)).slice(-40)}`

/** Whole tokens as a float, the same conversion the service makes. */
const units = (raw, decimals) => Number(raw) / 10 ** decimals

const T = settings.tokens

/** Dollar prices of the seeded tokens at a block, from the classic (v2) pairs. */
export async function chainPrices(block) {
  const pairOf = (a, b) => settings.devnet.pairs.find((p) => p.source === 'v2' && p.tokens.includes(a) && p.tokens.includes(b) && a !== b)
  const priceIn = async (key, other) => {
    const pair = pairOf(key, other)
    if (!pair) return 0
    const [r0, r1] = await reserves(pair.address, block)
    const first = (await token0Of(pair.address, block)).toLowerCase()
    const [mine, theirs] = first === T[key].address.toLowerCase() ? [r0, r1] : [r1, r0]
    return units(theirs, T[other].decimals) / units(mine, T[key].decimals)
  }
  const native = await priceIn('wpls', 'usdc')
  const prices = { wpls: native }
  for (const key of Object.keys(T)) if (key !== 'wpls' && T[key]?.address) prices[key] = key === 'usdc' ? (await priceIn('usdc', 'wpls')) * native : (await priceIn(key, 'wpls')) * native
  return prices
}

/** The exchange's locked value: each pool's token balances at their chain prices (pools given by address and token addresses). */
export async function chainTvl(pools, block) {
  const prices = await chainPrices(block)
  const keyOf = (address) => Object.keys(T).find((k) => T[k]?.address?.toLowerCase() === address.toLowerCase())
  let total = 0
  for (const pool of pools) {
    for (const token of [pool.token0, pool.token1]) {
      const key = keyOf(token)
      if (!key || prices[key] === undefined) throw new Error(`no chain price for ${token} of pool ${pool.id}`)
      total += units(await balanceOf(token, pool.id, block), T[key].decimals) * prices[key]
    }
  }
  return total
}
