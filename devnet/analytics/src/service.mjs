// Puts the service together: indexer, schemas and the HTTP and HTTPS
// listeners on the loopback.
import http from 'node:http';
import https from 'node:https';
import { decodeFunctionResult, encodeFunctionData, parseAbi } from 'viem';
import { BlockList } from './blocks.mjs';
import { BLOCK_ENTITIES, EXCHANGE_ENTITIES, PAIR_ENTITIES } from './entities.mjs';
import { Indexer, Rpc } from './indexer.mjs';
import { ExchangeModel } from './model.mjs';
import { buildSchema } from './schema.mjs';
import { createHandler } from './server.mjs';

const TOTAL_SUPPLY = parseAbi(['function totalSupply() view returns (uint256)']);
const HOST = '127.0.0.1';

/** What the service needs from the deployment settings document. */
export function configFromSettings(settings) {
  const c = settings.contracts ?? {};
  const t = settings.tokens ?? {};
  const addr = (x) => (typeof x === 'string' ? x : x?.address) ?? null;
  const config = {
    v3Factory: c.v3Factory,
    v2Factory: c.v2Factory,
    v1Factory: c.v1Factory,
    positionManager: c.positionManager,
    wrappedNative: c.wrappedNative ?? addr(t.wpls),
    usdc: addr(t.usdc),
    usdt: addr(t.usdt),
    dai: addr(t.dai),
  };
  for (const key of ['v3Factory', 'wrappedNative', 'usdc']) {
    if (!config[key]) throw new Error(`the settings have no ${key} address`);
  }
  const knownTokens = new Map();
  for (const entry of Object.values(t)) {
    if (entry && typeof entry === 'object' && entry.address && entry.symbol) {
      knownTokens.set(entry.address.toLowerCase(), { symbol: entry.symbol, name: entry.name ?? entry.symbol, decimals: Number(entry.decimals ?? 18) });
    }
  }
  return { config, knownTokens };
}

function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
}

function harden(server) {
  server.headersTimeout = 10_000;
  server.requestTimeout = 30_000;
  server.keepAliveTimeout = 5_000;
  server.maxHeadersCount = 100;
  return server;
}

/**
 * Starts indexing `rpcUrl` and serving. `tls` = { key, cert } for HTTPS
 * (skipped without). Returns { httpPort, httpsPort, indexer, stop() }.
 */
export async function startService({ rpcUrl, settings, httpPort = 0, httpsPort = 0, tls, log = console.error }) {
  const { config, knownTokens } = configFromSettings(settings);
  const rpc = new Rpc(rpcUrl);
  const indexer = new Indexer({ rpc, makeModel: () => new ExchangeModel(config), makeBlocks: () => new BlockList(), knownTokens, log });
  const state = () => ({ model: indexer.model, blocks: indexer.blocks, head: indexer.head });
  const schemas = {
    exchange: buildSchema({ entities: EXCHANGE_ENTITIES, source: () => ({ store: indexer.model.v3, head: indexer.head }) }),
    classicV2: buildSchema({ entities: PAIR_ENTITIES, source: () => ({ store: indexer.model.pairs.v2, head: indexer.head }) }),
    classicV1: buildSchema({ entities: PAIR_ENTITIES, source: () => ({ store: indexer.model.pairs.v1, head: indexer.head }) }),
    blocks: buildSchema({ entities: BLOCK_ENTITIES, source: () => ({ store: indexer.blocks, head: indexer.head }) }),
  };
  const supplies = new Map();
  const supplyOf = async (token) => {
    const head = indexer.head.number;
    const cached = supplies.get(token);
    if (cached && cached.block === head) return cached.value;
    try {
      const data = encodeFunctionData({ abi: TOTAL_SUPPLY, functionName: 'totalSupply' });
      const value = decodeFunctionResult({ abi: TOTAL_SUPPLY, functionName: 'totalSupply', data: await rpc.call('eth_call', [{ to: token, data }, 'latest']) });
      supplies.set(token, { block: head, value });
      return value;
    } catch {
      return undefined;
    }
  };
  await indexer.catchUp();
  const stopFollowing = indexer.follow();
  // Answers depend on the indexed data only; `_meta` and the block list also on the head.
  let resets = 0;
  let lastModel = indexer.model;
  const versionOf = (graph) => {
    if (indexer.model !== lastModel) {
      lastModel = indexer.model;
      resets++;
    }
    return graph === 'blocks' ? `${resets}:${indexer.head.number}` : `${resets}:${indexer.model.version}`;
  };
  const handler = createHandler({ schemas, state, supplyOf, versionOf });
  const servers = [harden(http.createServer(handler))];
  const ports = { httpPort: await listen(servers[0], httpPort) };
  if (tls) {
    servers.push(harden(https.createServer({ key: tls.key, cert: tls.cert }, handler)));
    ports.httpsPort = await listen(servers[1], httpsPort);
  }
  return {
    ...ports,
    indexer,
    schemas,
    async stop() {
      stopFollowing();
      await Promise.all(servers.map((s) => new Promise((resolve) => s.close(() => resolve()) || s.closeAllConnections?.())));
    },
  };
}
