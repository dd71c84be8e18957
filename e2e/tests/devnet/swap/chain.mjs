// Chain reads of the swap scenarios: balances at a block and the receipt of
// the transaction the page sent.
import { rpc } from '../fixtures.mjs'

const pad = (address) => address.slice(2).toLowerCase().padStart(64, '0')

/** Raw balance of `currency` ('native' or a token address) held by `owner` at `block` (a number or 'latest'). */
export async function balanceAt(currency, owner, block = 'latest') {
  const tag = typeof block === 'number' || typeof block === 'bigint' ? `0x${BigInt(block).toString(16)}` : block
  if (currency === 'native') return BigInt(await rpc('eth_getBalance', [owner, tag]))
  return BigInt(await rpc('eth_call', [{ to: currency, data: `0x70a08231${pad(owner)}` }, tag]))
}

/** The mined receipt of `hash` (waits for it). */
export async function receiptOf(hash) {
  for (let i = 0; i < 200; i++) {
    const receipt = await rpc('eth_getTransactionReceipt', [hash])
    if (receipt) return receipt
    await new Promise((r) => setTimeout(r, 100))
  }
  throw new Error(`no receipt for ${hash}`)
}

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
