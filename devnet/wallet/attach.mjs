// Runner half of the devnet test wallet. attachTestWallet(page, options)
// injects provider.js into every document the Playwright page opens and
// answers its requests against the devnet with the node's unlocked accounts.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const providerSource = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'provider.js'), 'utf8');

export const USER_REJECTED = Object.freeze({ code: 4001, message: 'User rejected the request.' });
/** A wallet that breaks rather than refuses: JSON-RPC internal error. */
export const WALLET_FAULT = Object.freeze({ code: -32603, message: 'Internal JSON-RPC error: the signer is unavailable.' });
const UNAUTHORIZED = (message) => ({ code: 4100, message });
const UNRECOGNIZED_CHAIN = (id) => ({ code: 4902, message: `Unrecognized chain ID "${id}".` });
const INVALID_REQUEST = (message) => ({ code: -32600, message });

/** Requests a real wallet would show the user; only these can be rejected. */
export const APPROVAL_METHODS = new Set([
  'eth_requestAccounts',
  'eth_sendTransaction',
  'eth_sign',
  'personal_sign',
  'eth_signTypedData',
  'eth_signTypedData_v3',
  'eth_signTypedData_v4',
  'wallet_switchEthereumChain',
  'wallet_addEthereumChain',
  'wallet_watchAsset',
  'wallet_requestPermissions',
]);

const ICON =
  'data:image/svg+xml;base64,' +
  Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect width="32" height="32" rx="6" fill="#3b2a7a"/><path d="M8 9l8 15 8-15" stroke="#fff" stroke-width="3" fill="none"/></svg>').toString('base64');

const toHex = (n) => `0x${BigInt(n).toString(16)}`;
const sameAddress = (a, b) => typeof a === 'string' && typeof b === 'string' && a.toLowerCase() === b.toLowerCase();

/** Gas the wallet asks for over the node's estimate, in percent. */
const GAS_MARGIN_PERCENT = 120n;

async function rpc(rpcUrl, method, params) {
  const res = await fetch(rpcUrl, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ jsonrpc: '2.0', id: 1, method, params }),
  });
  const body = await res.json();
  if (body.error) return { error: { code: body.error.code, message: body.error.message, data: body.error.data } };
  return { result: body.result };
}

/**
 * Injects the test wallet into `page` — a Playwright Page or BrowserContext —
 * before any navigation, and returns its controller. Options: rpcUrl (the devnet), account (the connected
 * address), chainId (default 369), connected (default false: the page must
 * ask with eth_requestAccounts, as with a real wallet).
 */
export async function attachTestWallet(page, { rpcUrl, account, chainId = 369, connected = false, name = 'Velkor Test Wallet' } = {}) {
  if (!rpcUrl || !account) throw new Error('attachTestWallet needs { rpcUrl, account }');
  // The error the next request a user would approve fails with, if any.
  const state = { account, chainId, connected, failNext: null };
  const log = [];

  async function sendTransaction([tx]) {
    if (!tx || typeof tx !== 'object') return { error: INVALID_REQUEST('eth_sendTransaction needs a transaction object') };
    if (tx.from && !sameAddress(tx.from, state.account)) return { error: UNAUTHORIZED(`The wallet does not hold ${tx.from}.`) };
    const filled = { ...tx, from: state.account };
    if (filled.gas === undefined) {
      // Estimated on the pending block, where the transaction will run.
      const { gas, gasPrice, maxFeePerGas, maxPriorityFeePerGas, ...call } = filled;
      const estimate = await rpc(rpcUrl, 'eth_estimateGas', [call]);
      if (estimate.error) return estimate;
      filled.gas = toHex((BigInt(estimate.result) * GAS_MARGIN_PERCENT) / 100n);
    }
    return rpc(rpcUrl, 'eth_sendTransaction', [filled]);
  }

  // As a browser wallet does: the message arrives as JSON text, and a domain
  // naming another chain is refused, so a signature can never be replayed
  // there. The node signs with the account's key.
  async function signTypedData(method, [address, data]) {
    let typed;
    try {
      typed = typeof data === 'string' ? JSON.parse(data) : data;
    } catch {
      return { error: INVALID_REQUEST(`${method} needs the typed data as JSON`) };
    }
    if (!typed || typeof typed !== 'object' || !typed.types || !typed.primaryType || !typed.domain || typed.message === undefined)
      return { error: INVALID_REQUEST(`${method} needs { types, primaryType, domain, message }`) };
    const domainChain = typed.domain.chainId;
    if (domainChain !== undefined && BigInt(domainChain) !== BigInt(state.chainId))
      return { error: INVALID_REQUEST(`Provided chainId "${BigInt(domainChain)}" must match the active chainId "${state.chainId}"`) };
    return rpc(rpcUrl, method, [address, typed]);
  }

  function signWith(params, addressIndex) {
    return sameAddress(params[addressIndex], state.account) ? null : { error: UNAUTHORIZED(`The wallet does not hold ${params[addressIndex]}.`) };
  }

  async function handle(method, params) {
    if (APPROVAL_METHODS.has(method) && state.failNext) {
      const error = state.failNext;
      state.failNext = null;
      return { error };
    }
    const needsAccount = ['eth_sendTransaction', 'eth_sign', 'personal_sign', 'eth_signTypedData', 'eth_signTypedData_v3', 'eth_signTypedData_v4'];
    if (needsAccount.includes(method) && !state.connected) return { error: UNAUTHORIZED('The wallet is not connected to this page.') };
    switch (method) {
      case 'eth_requestAccounts':
      case 'wallet_requestPermissions':
        state.connected = true;
        return { result: method === 'eth_requestAccounts' ? [state.account] : [{ parentCapability: 'eth_accounts' }] };
      case 'eth_accounts':
        return { result: state.connected ? [state.account] : [] };
      case 'wallet_getPermissions':
        return { result: state.connected ? [{ parentCapability: 'eth_accounts' }] : [] };
      case 'wallet_revokePermissions':
        state.connected = false;
        return { result: null };
      case 'eth_chainId':
        return { result: toHex(state.chainId) };
      case 'net_version':
        return { result: String(state.chainId) };
      case 'wallet_switchEthereumChain':
      case 'wallet_addEthereumChain': {
        const wanted = params?.[0]?.chainId;
        return wanted !== undefined && BigInt(wanted) === BigInt(state.chainId) ? { result: null } : { error: UNRECOGNIZED_CHAIN(wanted) };
      }
      case 'wallet_watchAsset':
        return { result: true };
      case 'eth_sendTransaction':
        return sendTransaction(params);
      case 'personal_sign':
        return signWith(params, 1) ?? rpc(rpcUrl, method, params);
      case 'eth_sign':
      case 'eth_signTypedData':
        return signWith(params, 0) ?? rpc(rpcUrl, method, params);
      case 'eth_signTypedData_v3':
      case 'eth_signTypedData_v4':
        return signWith(params, 0) ?? signTypedData(method, params);
      default:
        return rpc(rpcUrl, method, params);
    }
  }

  const bindingName = `__velkorTestWalletRpc_${Math.random().toString(36).slice(2)}`;
  await page.exposeFunction(bindingName, async (payload) => {
    let reply;
    try {
      const parsed = JSON.parse(payload);
      const params = parsed.params ?? [];
      if (typeof parsed.method !== 'string' || !Array.isArray(params)) reply = { error: INVALID_REQUEST('Invalid request: expected { method, params: [] }') };
      else {
        const entry = { method: parsed.method, params };
        log.push(entry);
        reply = await handle(parsed.method, params);
        // tests wait on what the wallet answered (a sent transaction's hash), not on time
        entry.reply = reply;
      }
    } catch (err) {
      reply = { error: { code: -32603, message: `Internal error: ${err.message}` } };
    }
    return JSON.stringify(reply);
  });
  const config = { bindingName, name, icon: ICON, rdns: 'dev.velkor.testwallet', uuid: crypto.randomUUID() };
  await page.addInitScript({ content: `${providerSource}\ninstallVelkorTestWallet(${JSON.stringify(config)});` });

  // A browser context carries the wallet into every page it opens.
  const pages = () => (typeof page.pages === 'function' ? page.pages() : [page]);
  const emit = (event, payload) =>
    Promise.all(
      pages().map((p) => p.evaluate(([e, v]) => window.__velkorTestWallet && window.__velkorTestWallet.emit(e, v), [event, payload])),
    );

  return {
    /** The next request a user would have to approve fails with 4001 "User rejected the request.". */
    rejectNextRequest() {
      state.failNext = USER_REJECTED;
    },
    /** The next request a user would have to approve fails with another error (a wallet fault, not a refusal). */
    failNextRequest(error = WALLET_FAULT) {
      state.failNext = error;
    },
    /** Makes `address` the wallet's account and tells the page (accountsChanged). */
    async switchAccount(address) {
      state.account = address;
      if (state.connected) await emit('accountsChanged', [address]);
    },
    /** Presents another chain id and tells the page (chainChanged). */
    async switchChain(id) {
      state.chainId = Number(id);
      await emit('chainChanged', toHex(id));
    },
    /** Disconnects as a user would from the wallet: accountsChanged with no account. */
    async disconnect() {
      state.connected = false;
      await emit('accountsChanged', []);
    },
    get account() {
      return state.account;
    },
    /** Every request the page made, in order: { method, params, reply } (reply once answered). */
    requests: log,
  };
}
