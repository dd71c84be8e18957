// Builds the devnet's deployment settings: the production settings with the
// local node, the deployed addresses and the seed laid over them.
import { getAddress } from 'viem';
import { TOKENS } from './tokens.mjs';
import { serviceEndpoints } from '../analytics/src/paths.mjs';

const isPlainObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

/** Merges `override` into `base` recursively; arrays and scalars of `override` replace. */
export function deepMerge(base, override) {
  if (!isPlainObject(base) || !isPlainObject(override)) return override === undefined ? base : override;
  const out = { ...base };
  for (const [key, value] of Object.entries(override)) out[key] = deepMerge(base[key], value);
  return out;
}

/** Every 20-byte address anywhere in `value`, checksummed. */
export function checksumAddresses(value) {
  if (typeof value === 'string') return /^0x[0-9a-fA-F]{40}$/.test(value) ? getAddress(value) : value;
  if (Array.isArray(value)) return value.map(checksumAddresses);
  if (isPlainObject(value)) return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, checksumAddresses(v)]));
  return value;
}

const DEFAULT_PORTS = { 'http:': '80', 'ws:': '80', 'https:': '443', 'wss:': '443' };

/**
 * `scheme://host:port` of a node URL, as a policy source: no path, and the
 * port always written (URL drops a default one, and the server's build
 * refuses loopback sources without a port).
 */
export function originOf(url) {
  const u = new URL(url);
  return `${u.protocol}//${u.hostname}:${u.port || DEFAULT_PORTS[u.protocol]}`;
}

/**
 * The settings document. `deployment` = { tokens, contracts } from the
 * deployer, `seed` = what the seed created, `accounts` = dev accounts.
 */
export function buildSettings({ production, rpcHttp, rpcWebSocket, deployment, seed, accounts, multicall3, multicall3BlockCreated }) {
  const tokens = Object.fromEntries(
    TOKENS.map((t) => [t.key, { address: deployment.tokens[t.key], symbol: t.symbol, name: t.name, decimals: t.decimals }]),
  );
  const feeToken = seed.feeToken;
  if (feeToken) tokens[feeToken.feeOnTransfer.token] = feeToken.token;
  const override = {
    name: 'devnet',
    chain: { rpcHttp, rpcWebSocket, multicall3, multicall3BlockCreated },
    contracts: deployment.contracts,
    tokens,
    // The server's policy allows only https: and wss: beyond its own origin;
    // the site reads this node over plain http and ws on the loopback.
    csp: { extraConnectSources: [originOf(rpcHttp), originOf(rpcWebSocket)] },
    devnet: {
      accounts,
      deployer: accounts[0],
      pairs: seed.pairs,
      pools: seed.pools,
      farms: seed.farms,
      burnHoldings: seed.burnHoldings,
      ...(feeToken && { feeOnTransfer: feeToken.feeOnTransfer }),
    },
  };
  return checksumAddresses(deepMerge(production, override));
}

/**
 * The settings with the analytics endpoints (subgraphs, blocks, pair data)
 * pointed at the devnet's analytics service at `origin`, which the site's
 * policy then lets it reach like the node.
 */
export function withAnalyticsService(settings, origin) {
  const source = originOf(origin);
  const sources = settings.csp?.extraConnectSources ?? [];
  return {
    ...settings,
    services: { ...settings.services, ...serviceEndpoints(source) },
    csp: { ...settings.csp, extraConnectSources: sources.includes(source) ? sources : [...sources, source] },
  };
}
