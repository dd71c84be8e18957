// Thin JSON-RPC helpers for deploying and seeding through the node's
// unlocked accounts. Gas is always passed explicitly: estimating against
// the latest block while the transaction lands in the next one misjudges
// time-dependent contracts.
import {
  createPublicClient,
  decodeFunctionResult,
  encodeDeployData,
  encodeFunctionData,
  formatTransactionReceipt,
  http,
} from 'viem';
import { CHAIN_ID } from './anvil.mjs';

export const devnetChain = {
  id: CHAIN_ID,
  name: 'PulseChain devnet',
  nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
  rpcUrls: { default: { http: [] } },
};

const DEPLOY_GAS = 16_000_000n;
const CALL_GAS = 6_000_000n;

/** Read client with no block-number cache, so reads see the newest block. */
export function createReader(url) {
  return createPublicClient({
    chain: { ...devnetChain, rpcUrls: { default: { http: [url] } } },
    transport: http(url, { timeout: 30_000 }),
    cacheTime: 0,
  });
}

export class TransactionFailed extends Error {
  constructor(label, hash) {
    super(`transaction failed: ${label} (${hash})`);
    this.name = 'TransactionFailed';
    this.hash = hash;
  }
}

/** Receipt of a sent transaction; the node mines on arrival, so it is there at once or very soon. */
export async function receiptOf(reader, hash, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const raw = await reader.request({ method: 'eth_getTransactionReceipt', params: [hash] });
    if (raw) return formatTransactionReceipt(raw);
    if (Date.now() > deadline) throw new Error(`no receipt for ${hash} after ${timeoutMs} ms`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

/** Sends transactions from one unlocked account and waits for each receipt. */
export class Sender {
  constructor(reader, from) {
    this.reader = reader;
    this.from = from;
  }

  async send({ to, data, value = 0n, gas = CALL_GAS, label = 'transaction' }) {
    const tx = { from: this.from, data, gas: `0x${gas.toString(16)}`, value: `0x${value.toString(16)}` };
    if (to) tx.to = to;
    const hash = await this.reader.request({ method: 'eth_sendTransaction', params: [tx] });
    const receipt = await receiptOf(this.reader, hash);
    if (receipt.status !== 'success') throw new TransactionFailed(label, hash);
    return receipt;
  }

  async deploy(artifact, args = [], label = 'deploy') {
    const data = encodeDeployData({ abi: artifact.abi, bytecode: artifact.bytecode, args });
    const receipt = await this.send({ data, gas: DEPLOY_GAS, label });
    return receipt.contractAddress;
  }

  write(address, abi, functionName, args = [], { value, gas } = {}) {
    const data = encodeFunctionData({ abi, functionName, args });
    return this.send({ to: address, data, value, gas, label: functionName });
  }
}

/** eth_call of one function, optionally at a past block. */
export async function read(reader, address, abi, functionName, args = [], { blockNumber, from } = {}) {
  const data = encodeFunctionData({ abi, functionName, args });
  const { data: ret } = await reader.call({ to: address, data, blockNumber, account: from });
  return decodeFunctionResult({ abi, functionName, data: ret });
}
