// Raw chain reads of the liquidity browser tests: balances, pools and receipts over JSON-RPC.
import assert from 'node:assert/strict'
import { receiptOf, rpc } from '../fixtures.mjs'

const word = (hex) => hex.replace(/^0x/, '').padStart(64, '0')
const addressWord = (address) => word(address.toLowerCase())

async function call(to, data) {
  return rpc('eth_call', [{ to, data }, 'latest'])
}

export async function erc20Balance(token, owner) {
  return BigInt(await call(token, `0x70a08231${addressWord(owner)}`))
}

export async function nativeBalance(owner) {
  return BigInt(await rpc('eth_getBalance', [owner, 'latest']))
}

/** The concentrated pool of two tokens and a fee from the factory, or the zero address. */
export async function getPool(factory, tokenA, tokenB, fee) {
  // getPool(address,address,uint24)
  const answer = await call(factory, `0x1698ee82${addressWord(tokenA)}${addressWord(tokenB)}${word(fee.toString(16))}`)
  return `0x${answer.slice(-40)}`
}

/** The classic pair of two tokens from a factory, or the zero address. */
export async function getPair(factory, tokenA, tokenB) {
  // getPair(address,address)
  const answer = await call(factory, `0xe6a43905${addressWord(tokenA)}${addressWord(tokenB)}`)
  return `0x${answer.slice(-40)}`
}

export const ZERO = '0x0000000000000000000000000000000000000000'

/** The mined receipt of a hash (waits for it), asserting success. */
export async function minedReceipt(hash) {
  const receipt = await receiptOf(hash)
  assert.equal(receipt.status, '0x1', `transaction ${hash} failed`)
  return receipt
}

export async function transaction(hash) {
  return rpc('eth_getTransactionByHash', [hash])
}

/**
 * The position manager's IncreaseLiquidity event of a receipt (two topics, three words of data):
 * token id, liquidity and both amounts.
 */
export function increaseLiquidityEvent(receipt, positionManager) {
  const log = receipt.logs.find((l) => l.address.toLowerCase() === positionManager.toLowerCase() && l.topics.length === 2 && l.data.length === 2 + 64 * 3)
  assert.ok(log, 'no IncreaseLiquidity event')
  const data = log.data.slice(2)
  return {
    tokenId: BigInt(log.topics[1]),
    liquidity: BigInt(`0x${data.slice(0, 64)}`),
    amount0: BigInt(`0x${data.slice(64, 128)}`),
    amount1: BigInt(`0x${data.slice(128, 192)}`),
  }
}
