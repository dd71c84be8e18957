// A tiny exchange fed with hand-written events: one concentrated pool
// (token A / wrapped native, fee 0.3 %) and classic pairs that price the
// tokens, so every figure can be worked out by hand.
import { ExchangeModel } from '../src/model.mjs';

export const ADDR = {
  factory: '0x00000000000000000000000000000000000000f3',
  v2Factory: '0x00000000000000000000000000000000000000f2',
  v1Factory: '0x00000000000000000000000000000000000000f1',
  wpls: '0x000000000000000000000000000000000000000a',
  usdc: '0x000000000000000000000000000000000000000b',
  tokA: '0x0000000000000000000000000000000000000001',
  tokB: '0x000000000000000000000000000000000000000c',
  pool: '0x00000000000000000000000000000000000000aa',
  npm: '0x00000000000000000000000000000000000000d0',
  pairNativeUsdc: '0x00000000000000000000000000000000000000b1',
  pairANative: '0x00000000000000000000000000000000000000b2',
  pairBNativeV1: '0x00000000000000000000000000000000000000b3',
};

export const E18 = 10n ** 18n;
export const E6 = 10n ** 6n;

export function newModel() {
  const model = new ExchangeModel({ v3Factory: ADDR.factory, v2Factory: ADDR.v2Factory, v1Factory: ADDR.v1Factory, wrappedNative: ADDR.wpls, usdc: ADDR.usdc, positionManager: ADDR.npm });
  model.addTokenInfo(ADDR.wpls, { symbol: 'WPLS', name: 'Wrapped Pulse', decimals: 18 });
  model.addTokenInfo(ADDR.usdc, { symbol: 'USDC', name: 'USD Coin', decimals: 6 });
  model.addTokenInfo(ADDR.tokA, { symbol: 'AAA', name: 'Token A', decimals: 18 });
  model.addTokenInfo(ADDR.tokB, { symbol: 'BBB', name: 'Token B', decimals: 8 });
  return model;
}

let logIndex = 0;
const tx = (n) => `0x${n.toString(16).padStart(64, '0')}`;

export function ev(kind, name, address, args, txNumber = 1) {
  return { kind, name, address, args, logIndex: logIndex++, blockNumber: 0, transactionHash: tx(txNumber) };
}

/** Runs one block of events at the given number and time. */
export function block(model, number, timestamp, events, origin = '0x00000000000000000000000000000000000000e0') {
  model.beginBlock({ number, timestamp });
  for (const e of events) model.apply(e, origin);
  model.endBlock();
}

/**
 * Block 1: pairs WPLS/USDC (1 WPLS = $0.0001), A/WPLS (1 A = 100 WPLS = $0.01),
 * B/WPLS on the earlier generation (1 B = 50 WPLS); the pool A/WPLS at price
 * 100 WPLS per A with 1,000 A and 100,000 WPLS in range [-600, 600) around tick 46,054.
 */
export function seeded() {
  const model = newModel();
  const [t0, t1] = [ADDR.tokA, ADDR.wpls];
  block(model, 1, 1_000_000, [
    ev('pair', 'PairCreated', ADDR.v2Factory, { token0: ADDR.wpls, token1: ADDR.usdc, pair: ADDR.pairNativeUsdc }),
    ev('pair', 'Sync', ADDR.pairNativeUsdc, { reserve0: 10_000_000n * E18, reserve1: 1_000n * E6 }),
    ev('pair', 'PairCreated', ADDR.v2Factory, { token0: t0, token1: t1, pair: ADDR.pairANative }),
    ev('pair', 'Sync', ADDR.pairANative, { reserve0: 1_000n * E18, reserve1: 100_000n * E18 }),
    ev('pair', 'PairCreated', ADDR.v1Factory, { token0: ADDR.wpls, token1: ADDR.tokB, pair: ADDR.pairBNativeV1 }),
    ev('pair', 'Sync', ADDR.pairBNativeV1, { reserve0: 5_000n * E18, reserve1: 100n * 10n ** 8n }),
    ev('pool', 'PoolCreated', ADDR.factory, { token0: t0, token1: t1, fee: 3000, tickSpacing: 60, pool: ADDR.pool }),
    // sqrt(100) * 2^96
    ev('pool', 'Initialize', ADDR.pool, { sqrtPriceX96: 10n * 2n ** 96n, tick: 46054 }),
    ev('pool', 'Mint', ADDR.pool, { sender: ADDR.tokA, owner: ADDR.tokA, tickLower: 45_960, tickUpper: 46_140, amount: 5_000n * E18, amount0: 1_000n * E18, amount1: 100_000n * E18 }),
    ev('pool', 'Mint', ADDR.pool, { sender: ADDR.tokA, owner: ADDR.tokA, tickLower: 46_200, tickUpper: 46_260, amount: 7n * E18, amount0: 3n * E18, amount1: 0n }),
  ]);
  return model;
}

/** Day two, block 2: a swap of 10 A in for 990 WPLS out on the pool, worth (10 × $0.01 + 990 × $0.0001) / 2. */
export const DAY_TWO_SWAP_USD = (10 * 0.01 + 990 * 0.0001) / 2;
export function swapOnDayTwo(model) {
  block(model, 2, 1_086_400, [ev('pool', 'Swap', ADDR.pool, { sender: ADDR.tokA, recipient: ADDR.tokA, amount0: 10n * E18, amount1: -990n * E18, sqrtPriceX96: 10n * 2n ** 96n, liquidity: 5_000n * E18, tick: 46_030 }, 9)]);
}
