// The farm master and token reads and owner actions the farm browser tests
// need, as raw JSON-RPC calls against the devnet. Selectors are the first
// four bytes of keccak-256 of each signature.
import { accounts, receiptOf, rpc, settings } from '../fixtures.mjs'

const SELECTORS = {
  balanceOf: '0x70a08231', // balanceOf(address)
  allowance: '0xdd62ed3e', // allowance(address,address)
  transfer: '0xa9059cbb', // transfer(address,uint256)
  pendingZoq: '0x7bb0c4b8', // pendingZoq(uint256,address)
  userInfo: '0x93f1a40b', // userInfo(uint256,address)
  set: '0x1ab06ee5', // set(uint256,uint256)
  poolInfo: '0x1526fe27', // poolInfo(uint256)
}
const TRANSFER_TOPIC = '0xddf252ad1be2c89b69c2b068fc378daa952ba7f163c4a11628f55a4df523b3ef'

export const master = settings.contracts.masterChef
export const deployer = accounts[0]
export const farmOf = (pid) => settings.devnet.farms.find((farm) => farm.pid === pid)

const word = (value) => (typeof value === 'bigint' ? value.toString(16) : value.toLowerCase().replace(/^0x/, '')).padStart(64, '0')
const data = (name, ...args) => SELECTORS[name] + args.map(word).join('')

async function call(to, name, args, block = 'latest') {
  const result = await rpc('eth_call', [{ to, data: data(name, ...args) }, block])
  if (typeof result !== 'string') throw new Error(`${name} answered ${JSON.stringify(result)}`)
  return result
}
const uint = (hex, index = 0) => BigInt('0x' + hex.slice(2 + index * 64, 2 + (index + 1) * 64))

export const balanceOf = async (token, owner, block) => uint(await call(token, 'balanceOf', [owner], block))
export const allowance = async (token, owner, spender) => uint(await call(token, 'allowance', [owner, spender]))
export const pendingZoq = async (pid, user, block) => uint(await call(master, 'pendingZoq', [BigInt(pid), user], block))
export const stakedIn = async (pid, user) => uint(await call(master, 'userInfo', [BigInt(pid), user]))
export const allocPointOf = async (pid) => uint(await call(master, 'poolInfo', [BigInt(pid)]), 1)

/** Sends a transaction from an unlocked devnet account and waits for its receipt. */
async function send(from, to, input) {
  const hash = await rpc('eth_sendTransaction', [{ from, to, data: input, gas: '0x200000' }])
  const receipt = await receiptOf(hash)
  if (receipt.status !== '0x1') throw new Error(`transaction ${hash} reverted`)
  return receipt
}

export const transferFromDeployer = (token, to, amount) => send(deployer, token, data('transfer', to, amount))
/** The owner's weight change of a farm; 0 finishes it. */
export const setAllocPoint = (pid, allocPoint) => send(deployer, master, data('set', BigInt(pid), BigInt(allocPoint)))

export const mineBlocks = async (count) => {
  for (let i = 0; i < count; i += 1) await rpc('evm_mine', [])
}

export async function latestBlock() {
  const block = await rpc('eth_getBlockByNumber', ['latest', true])
  return { number: BigInt(block.number), timestamp: BigInt(block.timestamp), transactions: block.transactions }
}

/** Holds the clock: the next block gets the latest block's timestamp, so no reward accrues between a read and the next transaction. */
export async function holdClock() {
  const { timestamp } = await latestBlock()
  await rpc('evm_setNextBlockTimestamp', ['0x' + timestamp.toString(16)])
}

/** The amount a receipt's logs show the token minted to `to` (a transfer from the zero address). */
export function mintedTo(receipt, token, to) {
  let total = 0n
  for (const log of receipt.logs) {
    if (log.address.toLowerCase() !== token.toLowerCase() || log.topics[0] !== TRANSFER_TOPIC) continue
    if (BigInt(log.topics[1]) !== 0n || BigInt(log.topics[2]) !== BigInt(to)) continue
    total += BigInt(log.data)
  }
  return total
}

/** The receipt of the latest transaction `from` sent (the page's last). */
export async function lastReceiptFrom(from) {
  const { transactions } = await latestBlock()
  const tx = transactions.find((t) => t.from.toLowerCase() === from.toLowerCase())
  if (!tx) throw new Error(`the latest block holds no transaction from ${from}`)
  return rpc('eth_getTransactionReceipt', [tx.hash])
}
