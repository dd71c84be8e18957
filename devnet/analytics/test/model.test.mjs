import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Store } from '../src/store.mjs';
import { ADDR, block, E18, ev, seeded } from './fixture.mjs';

const DAY2 = 1_000_000 + 86_400;

describe('store history', () => {
  it('answers each block with the state made up to it', () => {
    const s = new Store();
    s.atBlock(5);
    s.create('T', 'a', { v: 1 });
    s.update('T', 'a', () => ({ v: 2 })); // same block: replaces
    s.atBlock(9);
    s.update('T', 'a', () => ({ v: 3 }));
    s.create('T', 'b', { v: 7 });
    const cases = [
      [4, undefined, undefined],
      [5, 2, undefined],
      [8, 2, undefined],
      [9, 3, 7],
      [undefined, 3, 7],
    ];
    for (const [at, a, b] of cases) {
      assert.equal(s.getAt('T', 'a', at)?.v, a, `a at ${at}`);
      assert.equal(s.getAt('T', 'b', at)?.v, b, `b at ${at}`);
      assert.deepEqual([...s.all('T', at)].map((e) => e.v), [a, b].filter((x) => x !== undefined), `all at ${at}`);
    }
    assert.throws(() => s.atBlock(8), /before/);
  });
});

describe('prices', () => {
  it('takes the native price from the stable pair and token prices from their native pairs, then the earlier generation', () => {
    const m = seeded();
    assert.equal(m.v3.get('Bundle', '1').ethPriceUSD, 0.0001);
    assert.equal(m.v3.get('Token', ADDR.tokA).derivedETH, 100);
    assert.equal(m.derivedETH.get(ADDR.tokB), 50);
    assert.equal(m.v3.get('Token', ADDR.wpls).derivedETH, 1);
  });

  it('falls back to the concentrated pool when no pair prices a token, and reprices when reserves move', () => {
    const m = seeded();
    // Empty the A/native pair: the pool (100 native per A) prices A.
    block(m, 2, DAY2, [ev('pair', 'Sync', ADDR.pairANative, { reserve0: 0n, reserve1: 0n })]);
    assert.ok(Math.abs(m.v3.get('Token', ADDR.tokA).derivedETH - 100) < 1e-9);
    block(m, 3, DAY2 + 1, [ev('pair', 'Sync', ADDR.pairANative, { reserve0: 2_000n * E18, reserve1: 100_000n * E18 })]);
    const a = m.v3.get('Token', ADDR.tokA);
    assert.equal(a.derivedETH, 50);
    // 1,003 A locked at $0.005.
    assert.equal(a.totalValueLockedUSD, 1003 * 50 * 0.0001);
    assert.equal(m.v3.get('Pool', ADDR.pool).totalValueLockedUSD, 1003 * 50 * 0.0001 + 100_000 * 0.0001);
    const hour = m.v3.get('TokenHourData', `${ADDR.tokA}-${Math.floor(DAY2 / 3600)}`);
    assert.deepEqual([hour.open, hour.high, hour.low, hour.close].map((p) => Number(p.toPrecision(12))), [0.01, 0.01, 0.005, 0.005]);
  });
});

describe('liquidity and locked amounts', () => {
  it('keeps locked amounts, active liquidity and ticks as the pool does', () => {
    const m = seeded();
    const pool = m.v3.get('Pool', ADDR.pool);
    assert.equal(pool.totalValueLockedToken0, '1003');
    assert.equal(pool.totalValueLockedToken1, '100000');
    assert.equal(pool.liquidity, 5_000n * E18, 'the range above the price adds no active liquidity');
    assert.equal(pool.totalValueLockedUSD, 1003 * 0.01 + 100_000 * 0.0001);
    const ticks = Object.fromEntries([...m.v3.all('Tick')].map((t) => [Number(t.tickIdx), [t.liquidityNet, t.liquidityGross]]));
    assert.deepEqual(ticks, {
      45960: [5_000n * E18, 5_000n * E18],
      46140: [-5_000n * E18, 5_000n * E18],
      46200: [7n * E18, 7n * E18],
      46260: [-7n * E18, 7n * E18],
    });
    assert.equal(m.v3.get('Token', ADDR.tokA).totalValueLocked, '1003');
  });

  it('leaves tokens in the pool on a burn until they are collected', () => {
    const m = seeded();
    block(m, 2, DAY2, [ev('pool', 'Burn', ADDR.pool, { owner: ADDR.tokA, tickLower: 45_960, tickUpper: 46_140, amount: 5_000n * E18, amount0: 1_000n * E18, amount1: 100_000n * E18 }, 7)]);
    let pool = m.v3.get('Pool', ADDR.pool);
    assert.equal(pool.liquidity, 0n);
    assert.equal(pool.totalValueLockedToken0, '1003');
    assert.equal(m.v3.get('Tick', `${ADDR.pool}#45960`).liquidityGross, 0n);
    block(m, 3, DAY2 + 1, [ev('pool', 'Collect', ADDR.pool, { owner: ADDR.tokA, recipient: ADDR.tokA, tickLower: 45_960, tickUpper: 46_140, amount0: 1_000n * E18, amount1: 100_000n * E18 }, 8)]);
    pool = m.v3.get('Pool', ADDR.pool);
    assert.deepEqual([pool.totalValueLockedToken0, pool.totalValueLockedToken1], ['3', '0']);
    const tx = m.v3.get('Transaction', `0x${(8).toString(16).padStart(64, '0')}`);
    assert.equal(tx.collectIds.length, 1);
  });
});

describe('swaps', () => {
  const swap = (amount0, amount1) => ev('pool', 'Swap', ADDR.pool, { sender: ADDR.tokA, recipient: ADDR.tokA, amount0, amount1, sqrtPriceX96: 10n * 2n ** 96n, liquidity: 5_000n * E18, tick: 46_030 }, 9);

  it('adds volume, fees, counts and locked amounts, priced before the block', () => {
    const m = seeded();
    block(m, 2, DAY2, [swap(10n * E18, -990n * E18)]);
    const usd = (10 * 0.01 + 990 * 0.0001) / 2;
    const pool = m.v3.get('Pool', ADDR.pool);
    assert.equal(pool.volumeUSD, usd);
    assert.equal(pool.feesUSD, usd * 0.003);
    assert.equal(pool.protocolFeesUSD, 0);
    assert.deepEqual([pool.volumeToken0, pool.volumeToken1], ['10', '990']);
    assert.deepEqual([pool.totalValueLockedToken0, pool.totalValueLockedToken1], ['1013', '99010']);
    const f = m.v3.get('Factory', ADDR.factory);
    assert.deepEqual([f.totalVolumeUSD, f.txCount], [usd, 3n]);
    const a = m.v3.get('Token', ADDR.tokA);
    assert.deepEqual([a.volume, a.volumeUSD, a.txCount], ['10', usd, 3n]);
    const day = m.v3.get('VelkorDayData', String(Math.floor(DAY2 / 86_400)));
    assert.deepEqual([day.volumeUSD, day.txCount], [usd, 1n]);
    const swapEntity = m.v3.get('Swap', `0x${(9).toString(16).padStart(64, '0')}#${[...m.v3.all('Swap')][0].logIndex}`);
    assert.deepEqual([swapEntity.amount0, swapEntity.amount1, swapEntity.amountUSD], ['10', '-990', usd]);
    // Yesterday's state is still there.
    assert.equal(m.v3.getAt('Pool', ADDR.pool, 1).volumeUSD, 0);
  });

  it('gives the protocol its share of the fee on the side that came in', () => {
    const m = seeded();
    block(m, 2, DAY2, [ev('pool', 'SetFeeProtocol', ADDR.pool, { feeProtocol0Old: 0, feeProtocol1Old: 0, feeProtocol0New: 4, feeProtocol1New: 5 }), swap(-10n * E18, 1_010n * E18)]);
    const pool = m.v3.get('Pool', ADDR.pool);
    assert.equal(pool.protocolFeesUSD, pool.feesUSD / 5);
  });

  it('values a trade by its priced side alone when the other token has no price, and at 0 without a native price', () => {
    const m = seeded();
    const tokC = '0x00000000000000000000000000000000000000c0';
    const pool2 = '0x00000000000000000000000000000000000000a2';
    m.addTokenInfo(tokC, { symbol: 'CCC', name: 'No pair', decimals: 18 });
    block(m, 2, DAY2, [
      ev('pool', 'PoolCreated', ADDR.factory, { token0: ADDR.tokA, token1: tokC, fee: 500, tickSpacing: 10, pool: pool2 }),
      ev('pool', 'Initialize', pool2, { sqrtPriceX96: 2n ** 96n, tick: 0 }),
      ev('pool', 'Swap', pool2, { sender: ADDR.tokA, recipient: ADDR.tokA, amount0: -2n * E18, amount1: 5n * E18, sqrtPriceX96: 2n ** 96n, liquidity: 0n, tick: 0 }, 11),
    ]);
    assert.equal(m.v3.get('Pool', pool2).volumeUSD, 2 * 0.01);
    block(m, 3, DAY2 + 1, [ev('pair', 'Sync', ADDR.pairNativeUsdc, { reserve0: 0n, reserve1: 0n })]);
    block(m, 4, DAY2 + 2, [swap(10n * E18, -990n * E18)]);
    assert.equal(m.v3.get('Pool', ADDR.pool).volumeUSD, 0);
  });

  it('ignores events of unknown pools and factories', () => {
    const m = seeded();
    const before = m.v3.get('Factory', ADDR.factory);
    block(m, 2, DAY2, [
      { ...swap(10n * E18, -990n * E18), address: '0x00000000000000000000000000000000000000ff' },
      ev('pool', 'PoolCreated', '0x00000000000000000000000000000000000000fe', { token0: ADDR.tokA, token1: ADDR.usdc, fee: 500, tickSpacing: 10, pool: '0x00000000000000000000000000000000000000fd' }),
    ]);
    assert.equal(m.v3.get('Factory', ADDR.factory), before);
    assert.equal(m.v3.count('Pool'), 1);
  });
});

describe('position tokens', () => {
  it('follows a position through its liquidity events and keeps a snapshot per block with its transaction', () => {
    const m = seeded();
    const owner = '0x00000000000000000000000000000000000000e1';
    const range = { tickLower: 45_960, tickUpper: 46_140 };
    block(m, 2, DAY2, [
      ev('pool', 'Mint', ADDR.pool, { sender: ADDR.npm, owner: ADDR.npm, ...range, amount: 100n, amount0: 2n * E18, amount1: 200n * E18 }, 20),
      ev('position', 'Transfer', ADDR.npm, { from: '0x0000000000000000000000000000000000000000', to: owner, tokenId: 7n }, 20),
      ev('position', 'IncreaseLiquidity', ADDR.npm, { tokenId: 7n, liquidity: 100n, amount0: 2n * E18, amount1: 200n * E18 }, 20),
      // A position event without a pool change in its transaction names no pool: ignored.
      ev('position', 'IncreaseLiquidity', ADDR.npm, { tokenId: 8n, liquidity: 1n, amount0: 1n, amount1: 1n }, 21),
    ]);
    block(m, 3, DAY2 + 60, [
      ev('pool', 'Burn', ADDR.pool, { owner: ADDR.npm, ...range, amount: 40n, amount0: 1n * E18, amount1: 0n }, 22),
      ev('position', 'DecreaseLiquidity', ADDR.npm, { tokenId: 7n, liquidity: 40n, amount0: 1n * E18, amount1: 0n }, 22),
      ev('pool', 'Collect', ADDR.pool, { owner: ADDR.npm, recipient: owner, ...range, amount0: 1n * E18, amount1: 5n }, 22),
      ev('position', 'Collect', ADDR.npm, { tokenId: 7n, recipient: owner, amount0: 1n * E18, amount1: 5n }, 22),
    ]);
    const p = m.v3.get('Position', '7');
    assert.deepEqual(
      [p.owner, p.pool, p.tickLower, p.tickUpper, p.liquidity, p.depositedToken0, p.withdrawnToken0, p.collectedFeesToken0, p.collectedFeesToken1],
      [owner, ADDR.pool, 45_960n, 46_140n, 60n, '2', '1', '1', '0.000000000000000005'],
    );
    assert.equal(m.v3.get('Position', '8'), undefined);
    const snaps = [...m.v3.all('PositionSnapshot')].filter((s) => s.position === '7');
    assert.deepEqual(snaps.map((s) => [s.id, s.liquidity, s.transaction.slice(-2)]), [['7#2', 100n, '14'], ['7#3', 60n, '16']]);
    const tx = m.v3.get('Transaction', snaps[1].transaction);
    assert.deepEqual([tx.mintIds.length, tx.burnIds.length, tx.collectIds.length], [0, 1, 1]);
  });
});
