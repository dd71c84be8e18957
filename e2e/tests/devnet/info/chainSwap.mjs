// A swap made straight on the chain (not through the site), so the info pages
// can be checked against a trade they did not make: native currency in through
// the smart router's single-pool exact-input call, which wraps it on the way.
import { rpc, settings } from '../fixtures.mjs'
import { receiptOf } from '../swap/chain.mjs'

const word = (value) => BigInt(value).toString(16).padStart(64, '0')
const addressWord = (address) => address.toLowerCase().replace(/^0x/, '').padStart(64, '0')
// exactInputSingle((address tokenIn, address tokenOut, uint24 fee, address recipient, uint256 amountIn, uint256 amountOutMinimum, uint160 sqrtPriceLimitX96))
const EXACT_INPUT_SINGLE = '0x04e45aaf'
// Swap(address indexed sender, address indexed recipient, int256 amount0, int256 amount1, uint160 sqrtPriceX96, uint128 liquidity, int24 tick)
const SWAP_TOPIC = '0xc42079f94a6350d7e6235f29174924f928cc2ac818eb64fed8004e115fbcca67'

const int256 = (hexWord) => BigInt.asIntN(256, BigInt(`0x${hexWord}`))

/**
 * Sends `amountIn` raw units of the native currency from `from` into `pool`
 * (one of settings.devnet.pools, holding the wrapped native token) for its other
 * token, and gives the hash, the block and the pool's own Swap amounts (raw, signed).
 */
export async function swapNativeOnChain({ from, pool, amountIn }) {
  const tokens = settings.tokens
  const tokenIn = tokens.wpls.address
  const tokenOut = tokens[pool.tokens.find((k) => k !== 'wpls')].address
  const data =
    EXACT_INPUT_SINGLE +
    addressWord(tokenIn) +
    addressWord(tokenOut) +
    word(pool.fee) +
    addressWord(from) +
    word(amountIn) +
    word(0) +
    word(0)
  const hash = await rpc('eth_sendTransaction', [{ from, to: settings.contracts.smartRouter, data, value: `0x${amountIn.toString(16)}`, gas: '0x4c4b40' }])
  if (!hash) throw new Error('the node refused the swap')
  const receipt = await receiptOf(hash)
  if (receipt.status !== '0x1') throw new Error(`swap ${hash} reverted`)
  const log = receipt.logs.find((l) => l.address.toLowerCase() === pool.address.toLowerCase() && l.topics[0] === SWAP_TOPIC)
  if (!log) throw new Error(`swap ${hash} left no Swap event of pool ${pool.address}`)
  const words = log.data.replace(/^0x/, '').match(/.{64}/g)
  return { hash, block: Number(BigInt(receipt.blockNumber)), amount0: int256(words[0]), amount1: int256(words[1]) }
}

/** A decimal text of a token amount back to raw units; throws when it has more decimals than the token. */
export function toRaw(text, decimals) {
  const match = /^(-?)(\d+)(?:\.(\d+))?$/.exec(text)
  if (!match) throw new Error(`not a decimal: ${text}`)
  const [, sign, whole, fraction = ''] = match
  if (fraction.length > decimals) throw new Error(`${text} has more than ${decimals} decimals`)
  const raw = BigInt(whole) * 10n ** BigInt(decimals) + BigInt(fraction.padEnd(decimals, '0') || '0')
  return sign ? -raw : raw
}
