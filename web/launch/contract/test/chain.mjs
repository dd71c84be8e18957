// Shared fixture of the on-chain checks: the built artifacts, clients for the
// devnet's unlocked accounts, deployment, and revert decoding that yields the
// contract's exact reason text or custom error.
import fs from 'node:fs'
import { BaseError, createPublicClient, createWalletClient, decodeErrorResult, defineChain, encodeDeployData, encodeFunctionData, http } from 'viem'

const rpcUrl = process.env.DEVNET_RPC_URL
if (!rpcUrl || !process.env.DEVNET_SETTINGS) {
  throw new Error('run the chain checks through devnet/scripts/with-devnet.sh (DEVNET_RPC_URL unset)')
}

export const artifacts = JSON.parse(fs.readFileSync(new URL('../generated/launchToken.json', import.meta.url), 'utf8'))
export const { abi } = artifacts
export const settings = JSON.parse(fs.readFileSync(process.env.DEVNET_SETTINGS, 'utf8'))
export const accounts = settings.devnet.accounts
export { rpcUrl }

const chain = defineChain({
  id: 369,
  name: 'devnet',
  nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
  rpcUrls: { default: { http: [rpcUrl] } },
})
export const client = createPublicClient({ chain, transport: http(rpcUrl), cacheTime: 0 })
const wallets = new Map()
const walletOf = (from) => {
  if (!wallets.has(from)) wallets.set(from, createWalletClient({ account: from, chain, transport: http(rpcUrl) }))
  return wallets.get(from)
}

/** Sends and waits; a reverted transaction raises. */
async function sendRaw(from, request) {
  // The node's estimate can fall just short where a call forwards 63/64 of
  // its gas (the router's refunds); a margin as wallets add avoids that.
  const gas = ((await client.estimateGas({ account: from, ...request })) * 12n) / 10n
  const hash = await walletOf(from).sendTransaction({ ...request, gas })
  const receipt = await client.waitForTransactionReceipt({ hash, pollingInterval: 50 })
  if (receipt.status !== 'success') {
    const tx = await client.getTransaction({ hash })
    throw new Error(`transaction ${hash} reverted (gas ${receipt.gasUsed} of ${tx.gas})`)
  }
  return receipt
}

export const constructorArgs = ({ name = 'Launch', symbol = 'LCH', supply, owner, routers = [] }) => [name, symbol, supply, owner, routers]

export function deployData(options) {
  return encodeDeployData({ abi, bytecode: artifacts.bytecode, args: constructorArgs(options) })
}

/** Deploys a token from `from` (the owner unless given); returns { address, receipt }. */
export async function deploy({ from = accounts[0], ...options }) {
  const receipt = await sendRaw(from, { data: deployData({ owner: from, ...options }) })
  return { address: receipt.contractAddress, receipt }
}

/** Calls the token (or, with `abi`, another contract) from `from`; resolves to the receipt. */
export const send = (from, address, functionName, args = [], { abi: callAbi = abi, value } = {}) =>
  sendRaw(from, { to: address, value, data: encodeFunctionData({ abi: callAbi, functionName, args }) })

export const read = (address, functionName, args = []) => client.readContract({ address, abi, functionName, args })

/**
 * What the chain answers when `from` makes the call (or, without `to`, the
 * deployment): null when it would succeed, else { name, args } of the revert
 * — name "Error" with the reason text for require, the custom error otherwise.
 */
export async function revertOf(from, { to, functionName, args = [], data, abi: callAbi = abi, value }) {
  const payload = data ?? encodeFunctionData({ abi: callAbi, functionName, args })
  try {
    await client.call({ account: from, to, data: payload, value })
    return null
  } catch (err) {
    const raw = err instanceof BaseError ? err.walk((e) => typeof e?.data === 'string' && e.data.startsWith('0x'))?.data : undefined
    if (!raw) throw err
    const { errorName, args: decoded } = decodeErrorResult({ abi: callAbi, data: raw })
    return { name: errorName, args: [...(decoded ?? [])] }
  }
}

export const reason = (text) => ({ name: 'Error', args: [text] })
