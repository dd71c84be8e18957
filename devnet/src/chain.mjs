// Thin JSON-RPC helpers for deploying and seeding through the node's
// unlocked accounts. Gas is always passed explicitly: estimating against
// the latest block while the transaction lands in the next one misjudges
// time-dependent contracts.
import {
  createPublicClient,
  decodeErrorResult,
  decodeFunctionResult,
  encodeDeployData,
  encodeFunctionData,
  formatTransactionReceipt,
  getContractAddress,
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
  /** `reason`: the contract's error as the caller's ABI names it, or the node's cause (for example running out of gas). */
  constructor(label, hash, reason) {
    super(`transaction failed: ${label} (${hash}): ${reason}`);
    this.name = 'TransactionFailed';
    this.hash = hash;
    this.reason = reason;
  }
}

/**
 * Why a mined transaction failed, from the node's trace of it: the revert
 * decoded with `abi` (custom errors as `Name(args)`, `Error(string)` as its
 * text, panics as `Panic(code)`), else the revert data as hex, else the
 * node's cause, such as running out of gas, which no contract error names.
 */
export async function failureReason(reader, hash, abi = []) {
  const trace = await reader.request({ method: 'debug_traceTransaction', params: [hash, { tracer: 'callTracer' }] });
  const data = trace.output && trace.output !== '0x' ? trace.output : null;
  if (!data) return trace.error ?? 'no revert data';
  try {
    const { errorName, args = [] } = decodeErrorResult({ abi, data });
    if (errorName === 'Error') return args[0];
    return `${errorName}(${args.map(String).join(', ')})`;
  } catch {
    return `${trace.error ?? 'reverted'} with data ${data}`;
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

/**
 * Transactions sent while the node does not mine on arrival: they pile up in
 * its pool and `flush` mines them in one block and checks every receipt,
 * which is many times faster than a block per transaction.
 */
export class Batch {
  constructor(reader) {
    this.reader = reader;
    this.sent = [];
    this.nonces = new Map();
  }

  async nextNonce(from) {
    if (!this.nonces.has(from)) {
      this.nonces.set(from, Number(await this.reader.request({ method: 'eth_getTransactionCount', params: [from, 'pending'] })));
    }
    const nonce = this.nonces.get(from);
    this.nonces.set(from, nonce + 1);
    return nonce;
  }

  async flush() {
    const sent = this.sent;
    this.sent = [];
    if (sent.length === 0) return;
    await this.reader.request({ method: 'evm_mine', params: [] });
    const url = this.reader.transport.url;
    const body = sent.map(({ hash }, id) => ({ jsonrpc: '2.0', id, method: 'eth_getTransactionReceipt', params: [hash] }));
    const replies = await (await fetch(url, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) })).json();
    for (const reply of replies) {
      const { hash, label, abi } = sent[reply.id];
      if (!reply.result) throw new Error(`transaction not mined: ${label} (${hash})`);
      if (reply.result.status !== '0x1') throw new TransactionFailed(label, hash, await failureReason(this.reader, hash, abi));
    }
  }
}

/**
 * Sends transactions from one unlocked account. Alone it waits for each
 * receipt; with a Batch it returns at once and the batch checks receipts.
 */
export class Sender {
  constructor(reader, from, batch = null) {
    this.reader = reader;
    this.from = from;
    this.batch = batch;
  }

  /** `abi` names the contract's errors when the transaction fails. */
  async send({ to, data, value = 0n, gas = CALL_GAS, label = 'transaction', nonce, abi }) {
    const tx = { from: this.from, data, gas: `0x${gas.toString(16)}`, value: `0x${value.toString(16)}` };
    if (to) tx.to = to;
    if (nonce !== undefined) tx.nonce = `0x${nonce.toString(16)}`;
    const hash = await this.reader.request({ method: 'eth_sendTransaction', params: [tx] });
    if (this.batch) {
      this.batch.sent.push({ hash, label, abi });
      return { hash };
    }
    const receipt = await receiptOf(this.reader, hash);
    if (receipt.status !== 'success') throw new TransactionFailed(label, hash, await failureReason(this.reader, hash, abi));
    return receipt;
  }

  async deploy(artifact, args = [], label = 'deploy') {
    const data = encodeDeployData({ abi: artifact.abi, bytecode: artifact.bytecode, args });
    if (this.batch) {
      const nonce = await this.batch.nextNonce(this.from);
      await this.send({ data, gas: DEPLOY_GAS, label, nonce, abi: artifact.abi });
      return getContractAddress({ from: this.from, nonce: BigInt(nonce) });
    }
    const receipt = await this.send({ data, gas: DEPLOY_GAS, label, abi: artifact.abi });
    return receipt.contractAddress;
  }

  async write(address, abi, functionName, args = [], { value, gas } = {}) {
    const data = encodeFunctionData({ abi, functionName, args });
    const nonce = this.batch ? await this.batch.nextNonce(this.from) : undefined;
    return this.send({ to: address, data, value, gas, label: functionName, nonce, abi });
  }

  /** Waits until everything sent so far is mined (no-op without a batch). */
  flush() {
    return this.batch ? this.batch.flush() : Promise.resolve();
  }
}

/** eth_call of one function, optionally at a past block. */
export async function read(reader, address, abi, functionName, args = [], { blockNumber, from } = {}) {
  const data = encodeFunctionData({ abi, functionName, args });
  const { data: ret } = await reader.call({ to: address, data, blockNumber, account: from });
  return decodeFunctionResult({ abi, functionName, data: ret });
}
