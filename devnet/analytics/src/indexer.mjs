// Follows the chain: reads new blocks and the exchange's logs in ranges,
// resolves the metadata of new tokens, and feeds everything to the model in
// block and log order.
import { decodeFunctionResult, encodeFunctionData, hexToString, parseAbi } from 'viem';
import { decodeLog, POSITION_TOPICS, TOPICS } from './events.mjs';

const RANGE = 500;
const BATCH = 100;

const ERC20 = parseAbi(['function symbol() view returns (string)', 'function name() view returns (string)', 'function decimals() view returns (uint8)']);
const ERC20_BYTES32 = parseAbi(['function symbol() view returns (bytes32)', 'function name() view returns (bytes32)']);

/** Minimal JSON-RPC client over HTTP with batching. */
export class Rpc {
  constructor(url) {
    this.url = url;
    this.id = 0;
  }

  async call(method, params = []) {
    const [answer] = await this.batch([[method, params]]);
    return answer;
  }

  async batch(calls) {
    if (calls.length === 0) return [];
    const body = calls.map(([method, params]) => ({ jsonrpc: '2.0', id: ++this.id, method, params }));
    const res = await fetch(this.url, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body), signal: AbortSignal.timeout(30_000) });
    if (!res.ok) throw new Error(`RPC answered ${res.status}`);
    const replies = await res.json();
    const byId = new Map(replies.map((r) => [r.id, r]));
    return body.map(({ id, method }) => {
      const reply = byId.get(id);
      if (!reply || reply.error) throw new Error(`RPC ${method} failed: ${reply?.error?.message ?? 'no answer'}`);
      return reply.result;
    });
  }
}

async function readText(rpc, token, fn) {
  const tryAbi = async (abi, decode) => {
    const data = encodeFunctionData({ abi, functionName: fn });
    const out = await rpc.call('eth_call', [{ to: token, data }, 'latest']);
    return decode(decodeFunctionResult({ abi, functionName: fn, data: out }));
  };
  try {
    return await tryAbi(ERC20, (v) => v);
  } catch {
    try {
      return await tryAbi(ERC20_BYTES32, (v) => hexToString(v, { size: 32 }).replace(/\0+$/, ''));
    } catch {
      return '';
    }
  }
}

/** Symbol, name and decimals of a token: the deployment's own description first, else the chain's answer. */
export async function tokenMetadata(rpc, address, known) {
  const given = known.get(address.toLowerCase());
  if (given) return given;
  let decimals = 18;
  try {
    const data = encodeFunctionData({ abi: ERC20, functionName: 'decimals' });
    decimals = Number(decodeFunctionResult({ abi: ERC20, functionName: 'decimals', data: await rpc.call('eth_call', [{ to: address, data }, 'latest']) }));
  } catch {
    // A token without decimals() is counted in whole units of 10^18, as most are.
  }
  return { symbol: await readText(rpc, address, 'symbol'), name: await readText(rpc, address, 'name'), decimals };
}

export class Indexer {
  /**
   * @param {{ rpc: Rpc, makeModel: () => import('./model.mjs').ExchangeModel, makeBlocks: () => import('./blocks.mjs').BlockList, knownTokens: Map, log?: (msg: string) => void }} deps
   */
  constructor({ rpc, makeModel, makeBlocks, knownTokens, log = () => {} }) {
    this.rpc = rpc;
    this.makeModel = makeModel;
    this.makeBlocks = makeBlocks;
    this.model = makeModel();
    this.blocks = makeBlocks();
    this.knownTokens = knownTokens;
    this.log = log;
    this.next = null;
    this.waiters = [];
  }

  get head() {
    const h = this.blocks.head;
    return h ? { number: Number(h.number), hash: h.id, timestamp: Number(h.timestamp) } : { number: 0, hash: null, timestamp: 0 };
  }

  /** Indexes up to the chain's newest block; returns the number of blocks done. */
  async catchUp() {
    const latest = Number(await this.rpc.call('eth_blockNumber'));
    if (await this.chainWentBack(latest)) {
      // A reverted snapshot or a restarted node: start over from its genesis.
      this.log('analytics: the chain went back; indexing it again from its first block');
      this.model = this.makeModel();
      this.blocks = this.makeBlocks();
      this.next = null;
    }
    // The chain may start at any number, not only 0.
    this.next ??= Number((await this.rpc.call('eth_getBlockByNumber', ['earliest', false])).number);
    let done = 0;
    while (this.next <= latest) {
      const to = Math.min(latest, this.next + RANGE - 1);
      await this.indexRange(this.next, to);
      done += to - this.next + 1;
      this.next = to + 1;
    }
    for (const waiter of this.waiters.splice(0)) waiter();
    return done;
  }

  async chainWentBack(latest) {
    const last = this.blocks.head;
    if (!last) return false;
    if (latest < Number(last.number)) return true;
    const now = await this.rpc.call('eth_getBlockByNumber', [`0x${last.number.toString(16)}`, false]);
    return !now || now.hash.toLowerCase() !== last.id;
  }

  async indexRange(from, to) {
    const hex = (n) => `0x${n.toString(16)}`;
    const range = { fromBlock: hex(from), toBlock: hex(to) };
    const manager = this.model.config.positionManager;
    const rawLogs = await this.rpc.call('eth_getLogs', [{ ...range, topics: [TOPICS] }]);
    // Its token transfers share their topic with every token's, so the position manager is asked apart.
    if (manager) rawLogs.push(...(await this.rpc.call('eth_getLogs', [{ ...range, address: manager, topics: [POSITION_TOPICS] }])));
    const events = rawLogs
      .filter((l) => !l.removed)
      .map((l) => decodeLog(l, manager))
      .filter(Boolean);
    const withLogs = new Set(events.map((e) => e.blockNumber));
    const headers = [];
    for (let n = from; n <= to; n += BATCH) {
      const calls = [];
      for (let m = n; m <= Math.min(to, n + BATCH - 1); m++) calls.push(['eth_getBlockByNumber', [hex(m), withLogs.has(m)]]);
      headers.push(...(await this.rpc.batch(calls)));
    }
    await this.resolveTokens(events);
    const byBlock = new Map();
    for (const e of events) {
      if (!byBlock.has(e.blockNumber)) byBlock.set(e.blockNumber, []);
      byBlock.get(e.blockNumber).push(e);
    }
    for (const header of headers) {
      const number = Number(header.number);
      const timestamp = Number(header.timestamp);
      this.blocks.add({ number, hash: header.hash, timestamp, parentHash: header.parentHash });
      const blockEvents = byBlock.get(number);
      if (!blockEvents) continue;
      const origins = new Map((header.transactions ?? []).map((tx) => [tx.hash.toLowerCase(), tx.from]));
      blockEvents.sort((a, b) => a.logIndex - b.logIndex);
      this.model.beginBlock({ number, timestamp });
      for (const e of blockEvents) {
        try {
          this.model.apply(e, origins.get(e.transactionHash.toLowerCase()));
        } catch (err) {
          // One odd event must not stop the rest of the chain from being followed.
          this.log(`analytics: skipped ${e.name} of ${e.address} in block ${number}: ${err.message}`);
        }
      }
      this.model.endBlock();
    }
  }

  async resolveTokens(events) {
    for (const e of events) {
      if (e.name !== 'PoolCreated' && e.name !== 'PairCreated') continue;
      for (const token of [e.args.token0, e.args.token1]) {
        if (!this.model.knowsToken(token)) this.model.addTokenInfo(token, await tokenMetadata(this.rpc, token, this.knownTokens));
      }
    }
  }

  /** Resolves once the given block is indexed. */
  async waitFor(number) {
    while (this.head.number < number) await new Promise((resolve) => this.waiters.push(resolve));
  }

  /** Keeps indexing new blocks every `intervalMs` until stopped. */
  follow(intervalMs = 250) {
    let stopped = false;
    let timer;
    const tick = async () => {
      try {
        await this.catchUp();
      } catch (err) {
        this.log(`analytics: cannot read the chain: ${err.message}`);
      }
      if (!stopped) timer = setTimeout(tick, intervalMs);
    };
    tick();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }
}
