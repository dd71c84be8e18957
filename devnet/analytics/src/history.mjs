// Lays down some days of past trading right after seeding, on a chain whose
// genesis lies that far back: a block every few minutes (so time-to-block
// look-ups find one) and a trade on a pool or pair every half hour, then the
// chain's clock is moved to the present. Day-over-day and week-over-week
// figures of a fresh devnet are then not all zero.
import { encodeFunctionData, maxUint256, parseAbi } from 'viem';
import { Rpc } from './indexer.mjs';

const ROUTER02 = parseAbi([
  'function exactInputSingle((address tokenIn, address tokenOut, uint24 fee, address recipient, uint256 amountIn, uint256 amountOutMinimum, uint160 sqrtPriceLimitX96) params) payable returns (uint256 amountOut)',
]);
const CLASSIC_ROUTER = parseAbi(['function swapExactTokensForTokens(uint256 amountIn, uint256 amountOutMin, address[] path, address to, uint256 deadline) returns (uint256[] amounts)']);
const ERC20 = parseAbi(['function approve(address spender, uint256 amount) returns (bool)']);

export const BLOCK_EVERY = 300;
export const TRADE_EVERY = 1_800;
const GAS = '0x4c4b40';
const DEADLINE = 2n ** 48n;

/** Deterministic numbers in [0, 1), so every devnet gets the same past. */
export function randomSequence(seed = 0x5eed) {
  let x = seed >>> 0;
  return () => {
    x = (Math.imul(x, 1664525) + 1013904223) >>> 0;
    return x / 2 ** 32;
  };
}

/** Dollar price → raw amount of a token described in the settings with its dollar price table. */
function rawForUsd(decimals, priceUsd, usd) {
  return BigInt(Math.floor((usd / priceUsd) * 1e6)) * 10n ** BigInt(decimals) / 1_000_000n;
}

/**
 * Plans the trades: [{ at, kind: 'pool' | 'pair', ... }] between `from` and
 * `to` (unix seconds). Sizes are a few thousand dollars; directions are
 * random with a mild lean so prices wander instead of oscillating.
 */
export function planTrades({ from, to, pools, pairs, random = randomSequence() }) {
  const trades = [];
  const venues = [...pools.map((p) => ({ kind: 'pool', ...p })), ...pairs.map((p) => ({ kind: 'pair', ...p }))];
  if (venues.length === 0) return trades;
  for (let at = from + TRADE_EVERY; at < to; at += TRADE_EVERY) {
    const venue = venues[Math.floor(random() * venues.length)];
    const zeroForOne = random() < 0.52;
    const usd = 500 + Math.floor(random() * 4_500);
    trades.push({ at, venue, zeroForOne, usd });
  }
  return trades;
}

/**
 * @param {{ rpcUrl: string, settings: object, prices: Record<string, number>, until?: number }} options
 *   `prices` = dollar price per token key; `until` = the present (unix seconds).
 */
export async function layDownHistory({ rpcUrl, settings, prices, until = Math.floor(Date.now() / 1000) }) {
  const rpc = new Rpc(rpcUrl);
  const latest = await rpc.call('eth_getBlockByNumber', ['latest', false]);
  const start = Number(latest.timestamp);
  if (start + BLOCK_EVERY >= until) return { trades: 0, blocks: 0 };
  const from = settings.devnet.deployer;
  const tokens = settings.tokens;
  const c = settings.contracts;
  const info = (key) => ({ address: tokens[key].address, decimals: tokens[key].decimals, usd: prices[key] });
  const pools = settings.devnet.pools.map((p) => ({ tokens: p.tokens, fee: p.fee }));
  const pairs = settings.devnet.pairs.filter((p) => p.source === 'v2').map((p) => ({ tokens: p.tokens }));
  const trades = planTrades({ from: start, to: until - BLOCK_EVERY, pools, pairs });
  const send = (to, data) => ['eth_sendTransaction', [{ from, to, data, gas: GAS }]];
  for (const t of Object.values(tokens).filter((x) => x?.address)) {
    await rpc.call(...send(t.address, encodeFunctionData({ abi: ERC20, functionName: 'approve', args: [c.smartRouter, maxUint256] })));
  }
  let blocks = 0;
  let next = 0;
  for (let at = start + BLOCK_EVERY; at < until; at += BLOCK_EVERY) {
    await rpc.call('evm_setNextBlockTimestamp', [at]);
    const due = [];
    while (next < trades.length && trades[next].at <= at) due.push(trades[next++]);
    if (due.length === 0) {
      await rpc.call('evm_mine', []);
    } else {
      // Automining puts each transaction in its own block one second apart.
      for (const trade of due) await rpc.call(...tradeCall(trade, { info, send, c, from }));
    }
    blocks++;
  }
  // The present, as it is once the past is laid down (never before the last block).
  const last = Number((await rpc.call('eth_getBlockByNumber', ['latest', false])).timestamp);
  await rpc.call('evm_setNextBlockTimestamp', [Math.max(Math.floor(Date.now() / 1000), until, last + 1)]);
  await rpc.call('evm_mine', []);
  return { trades: trades.length, blocks: blocks + 1 };
}

function tradeCall({ venue, zeroForOne, usd }, { info, send, c, from }) {
  const [a, b] = venue.tokens.map(info);
  const [tokenIn, tokenOut] = zeroForOne ? [a, b] : [b, a];
  const amountIn = rawForUsd(tokenIn.decimals, tokenIn.usd, usd);
  if (venue.kind === 'pool') {
    const params = { tokenIn: tokenIn.address, tokenOut: tokenOut.address, fee: venue.fee, recipient: from, amountIn, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n };
    return send(c.smartRouter, encodeFunctionData({ abi: ROUTER02, functionName: 'exactInputSingle', args: [params] }));
  }
  return send(c.v2Router, encodeFunctionData({ abi: CLASSIC_ROUTER, functionName: 'swapExactTokensForTokens', args: [amountIn, 0n, [tokenIn.address, tokenOut.address], from, DEADLINE] }));
}
