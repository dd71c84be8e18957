import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { BlockList } from '../src/blocks.mjs';
import { listPairs, pairRecord, searchPairs } from '../src/pairstats.mjs';
import { ADDR, block, E18, ev, seeded } from './fixture.mjs';

const DAY2 = 1_000_000 + 86_400;
const hash = (n) => `0x${n.toString(16).padStart(64, '0')}`;

/** Seeded exchange; at DAY2 one sale of 10 A into the pool and the classic A pair halves A's price. */
function traded() {
  const m = seeded();
  block(m, 2, DAY2, [
    ev('pool', 'Swap', ADDR.pool, { sender: ADDR.tokA, recipient: ADDR.tokA, amount0: 10n * E18, amount1: -990n * E18, sqrtPriceX96: 10n * 2n ** 96n, liquidity: 5_000n * E18, tick: 46_030 }, 9),
    ev('pair', 'Swap', ADDR.pairANative, { sender: ADDR.tokA, to: ADDR.tokA, amount0In: 0n, amount1In: 1n * E18, amount0Out: 1n * E18, amount1Out: 0n }, 10),
    ev('pair', 'Sync', ADDR.pairANative, { reserve0: 2_000n * E18, reserve1: 100_000n * E18 }),
  ]);
  const blocks = new BlockList();
  blocks.add({ number: 1, hash: hash(1), timestamp: 1_000_000, parentHash: hash(0) });
  blocks.add({ number: 2, hash: hash(2), timestamp: DAY2, parentHash: hash(1) });
  return { m, blocks };
}

const find = (m, address) => listPairs(m).find((p) => p.address === address);

describe('pair statistics', () => {
  it('quotes a token in the native token and the native token in the stable coin, with dollar prices from the same pair', () => {
    const { m, blocks } = traded();
    const now = DAY2 + 100;
    const cases = [
      [ADDR.pool, 'AAA', 'WPLS', '100', 0.01, { buys: 0, sells: 1 }, 0],
      [ADDR.pairANative, 'AAA', 'WPLS', '50', 0.005, { buys: 1, sells: 0 }, -50],
      [ADDR.pairNativeUsdc, 'WPLS', 'USDC', '0.0001', 0.0001, { buys: 0, sells: 0 }, 0],
    ];
    for (const [address, base, quote, priceNative, priceUsd, h24, change] of cases) {
      const r = pairRecord(m, blocks, find(m, address), { now, origin: 'http://x', supply: 1_000_000n * E18 });
      assert.deepEqual([r.chainId, r.dexId, r.baseToken.symbol, r.quoteToken.symbol, r.priceNative], ['369', 'velkor', base, quote, priceNative], address);
      assert.ok(Math.abs(Number(r.priceUsd) - priceUsd) < 1e-15, `${address} priceUsd ${r.priceUsd}`);
      assert.deepEqual(r.txns.h24, h24, address);
      assert.deepEqual(r.txns.m5, h24, address);
      assert.equal(r.priceChange.h24, change, address);
      assert.equal(r.fdv, Math.round(1_000_000 * priceUsd * 100) / 100, address);
    }
    const pool = pairRecord(m, blocks, find(m, ADDR.pool), { now, origin: 'http://x' });
    assert.equal(pool.volume.h24, Math.round(((10 * 0.01 + 990 * 0.0001) / 2) * 100) / 100);
    assert.deepEqual(pool.liquidity, { usd: Math.round((1013 * 0.005 + 99_010 * 0.0001) * 100) / 100, base: 1013, quote: 99_010 });
    assert.equal(pool.fdv, undefined, 'no supply, no fully diluted value');
    // A day later the trade has left every window.
    const later = pairRecord(m, blocks, find(m, ADDR.pool), { now: DAY2 + 86_401, origin: 'http://x' });
    assert.deepEqual([later.volume.h24, later.txns.h24], [0, { buys: 0, sells: 0 }]);
  });

  it('searches by the exchange name, an address in any case, a symbol or a name', () => {
    const { m } = traded();
    const cases = [
      ['velkor', [ADDR.pool, ADDR.pairANative, ADDR.pairNativeUsdc, ADDR.pairBNativeV1]],
      [ADDR.tokA.toUpperCase().replace('0X', '0x'), [ADDR.pool, ADDR.pairANative]],
      [ADDR.pairBNativeV1, [ADDR.pairBNativeV1]],
      ['aaa', [ADDR.pool, ADDR.pairANative]],
      ['token b', [ADDR.pairBNativeV1]],
      ['0xab', []],
      ['', []],
    ];
    for (const [q, expected] of cases) {
      assert.deepEqual(searchPairs(m, q).map((p) => p.address).sort(), [...expected].sort(), q);
    }
  });
});
