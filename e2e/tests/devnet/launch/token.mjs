// Reads and transfers of the launched token straight on the devnet, for
// checking what the wizard did. Plain JSON-RPC with the few selectors needed
// (keccak-256 of each signature, as the ABI defines them).
import { receiptOf, rpc } from '../fixtures.mjs'

const SELECTORS = {
  'transfer(address,uint256)': 'a9059cbb',
  'balanceOf(address)': '70a08231',
  'totalSupply()': '18160ddd',
  'owner()': '8da5cb5b',
  'launchPhase()': 'c8c25dfe',
  'launchCompleted()': 'fd07c8b7',
  'maxTxAmount()': '8c0b5e22',
  'launchVolumeCap()': '7e147a92',
  'launchVolumeUsed()': 'f2853ecb',
  'routerWhitelist(address)': '63cbb145',
  'getPair(address,address)': 'e6a43905',
  'getReserves()': '0902f1ac',
  'token0()': '0dfe1681',
  'ownerOf(uint256)': '6352211e',
  'positions(uint256)': '99fbab88',
}

const word = (value) => (typeof value === 'string' ? value.toLowerCase().replace(/^0x/, '') : value.toString(16)).padStart(64, '0')

export function calldata(signature, args = []) {
  const selector = SELECTORS[signature]
  if (!selector) throw new Error(`no selector for ${signature}`)
  return `0x${selector}${args.map(word).join('')}`
}

/** The words of a view call's answer as bigints. */
export async function read(to, signature, args = []) {
  const answer = await rpc('eth_call', [{ to, data: calldata(signature, args) }, 'latest'])
  return (answer.slice(2).match(/.{64}/g) ?? []).map((w) => BigInt(`0x${w}`))
}

export const readAddress = async (to, signature, args) => `0x${(await read(to, signature, args))[0].toString(16).padStart(40, '0')}`

/** The reason text of a call that reverts with Error(string), or null when it would pass. */
export async function revertReason(from, to, data) {
  const res = await fetch(process.env.DEVNET_RPC_URL, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'eth_call', params: [{ from, to, data }, 'latest'] }),
  })
  const { error } = await res.json()
  if (!error) return null
  const hex = typeof error.data === 'string' ? error.data : ''
  if (!hex.startsWith('0x08c379a0')) return `unexpected revert ${JSON.stringify(error)}`
  const length = Number(BigInt(`0x${hex.slice(10 + 64, 10 + 128)}`))
  return Buffer.from(hex.slice(10 + 128, 10 + 128 + length * 2), 'hex').toString('utf8')
}

/** Sends from an unlocked devnet account and returns the mined receipt's status (1 success, 0 reverted). */
export async function send(from, to, data) {
  const hash = await rpc('eth_sendTransaction', [{ from, to, data, gas: '0x30000' }])
  return Number((await receiptOf(hash)).status)
}

/** A transfer of the token by `from`: the reason it is refused (simulated first), else the mined status. */
export async function transfer(token, from, to, amount) {
  const data = calldata('transfer(address,uint256)', [to, amount])
  const reason = await revertReason(from, token, data)
  if (reason !== null) return reason
  return (await send(from, token, data)) === 1 ? 'ok' : 'reverted'
}

/** The latest mined transaction from one address to another (searched over the last few blocks). */
export async function latestTransaction(from, to) {
  const latest = BigInt(await rpc('eth_blockNumber', []))
  for (let n = latest; n >= 0n && latest - n < 20n; n--) {
    const block = await rpc('eth_getBlockByNumber', [`0x${n.toString(16)}`, true])
    const found = block.transactions.findLast((t) => t.from.toLowerCase() === from.toLowerCase() && t.to?.toLowerCase() === to.toLowerCase())
    if (found) return found
  }
  throw new Error(`no transaction from ${from} to ${to} in the last blocks`)
}
