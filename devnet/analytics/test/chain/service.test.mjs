// The service against the chain it follows: locked amounts, ticks, prices
// and the figures of a swap made here must be what the chain's state and
// events give. Run through scripts/test.sh (a devnet with the service).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, it } from 'node:test';
import { decodeEventLog, decodeFunctionResult, encodeFunctionData, formatUnits, maxUint256, parseAbi, parseUnits } from 'viem';
import { EVENT_ABI } from '../../src/events.mjs';
import { Rpc } from '../../src/indexer.mjs';
import { PATHS } from '../../src/paths.mjs';

const { DEVNET_SETTINGS, DEVNET_RPC_URL, DEVNET_ANALYTICS_URL } = process.env;
if (!DEVNET_SETTINGS || !DEVNET_RPC_URL || !DEVNET_ANALYTICS_URL) throw new Error('run through scripts/test.sh: a devnet with DEVNET_ANALYTICS=1');
const settings = JSON.parse(fs.readFileSync(DEVNET_SETTINGS, 'utf8'));
const rpc = new Rpc(DEVNET_RPC_URL);
const T = Object.fromEntries(Object.entries(settings.tokens).map(([k, v]) => [k, { ...v, address: v.address.toLowerCase() }]));

const ABI = parseAbi([
  'function balanceOf(address) view returns (uint256)',
  'function approve(address, uint256) returns (bool)',
  'function getReserves() view returns (uint112, uint112, uint32)',
  'function token0() view returns (address)',
  'function liquidity() view returns (uint128)',
  'function slot0() view returns (uint160, int24, uint16, uint16, uint16, uint8, bool)',
  'function ticks(int24) view returns (uint128, int128, uint256, uint256, int56, uint160, uint32, bool)',
  'function positions(uint256) view returns (uint96, address, address, address, uint24, int24, int24, uint128, uint256, uint256, uint128, uint128)',
  'function ownerOf(uint256) view returns (address)',
  'function exactInputSingle((address tokenIn, address tokenOut, uint24 fee, address recipient, uint256 amountIn, uint256 amountOutMinimum, uint160 sqrtPriceLimitX96) params) payable returns (uint256 amountOut)',
]);

const hex = (n) => `0x${BigInt(n).toString(16)}`;
async function call(to, fn, args = [], block = 'latest') {
  const data = encodeFunctionData({ abi: ABI, functionName: fn, args });
  return decodeFunctionResult({ abi: ABI, functionName: fn, data: await rpc.call('eth_call', [{ to, data }, typeof block === 'number' ? hex(block) : block]) });
}

async function send(from, to, fn, args) {
  const hash = await rpc.call('eth_sendTransaction', [{ from, to, data: encodeFunctionData({ abi: ABI, functionName: fn, args }), gas: hex(3_000_000) }]);
  const deadline = Date.now() + 20_000;
  for (;;) {
    const receipt = await rpc.call('eth_getTransactionReceipt', [hash]);
    if (receipt) {
      assert.equal(receipt.status, '0x1', `${fn} failed`);
      return receipt;
    }
    assert.ok(Date.now() < deadline, `${fn}: no receipt after 20 s`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

async function gql(path, query) {
  const res = await fetch(DEVNET_ANALYTICS_URL + path, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query }) });
  const body = await res.json();
  assert.equal(body.errors, undefined, JSON.stringify(body.errors));
  return body.data;
}
const exchange = (query) => gql(PATHS.exchange, query);

/** Waits until the service has indexed the block (the event a reader would wait for). */
async function indexed(number) {
  const deadline = Date.now() + 20_000;
  for (;;) {
    const { head } = await (await fetch(`${DEVNET_ANALYTICS_URL}/health`)).json();
    if (head.number >= number) return head;
    assert.ok(Date.now() < deadline, `block ${number} not indexed after 20 s (head ${head.number})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Token prices in dollars from the classic pairs' reserves at a block, worked out here. */
async function chainPrices(block) {
  const pairOf = (a, b) => settings.devnet.pairs.find((p) => p.source === 'v2' && p.tokens.includes(a) && p.tokens.includes(b) && a !== b);
  const priceIn = async (key, other) => {
    const pair = pairOf(key, other);
    const [r0, r1] = await call(pair.address, 'getReserves', [], block);
    const token0 = (await call(pair.address, 'token0')).toLowerCase();
    const [mine, theirs] = token0 === T[key].address ? [r0, r1] : [r1, r0];
    return Number(formatUnits(theirs, T[other].decimals)) / Number(formatUnits(mine, T[key].decimals));
  };
  const native = await priceIn('wpls', 'usdc');
  const prices = { wpls: native };
  for (const key of ['usdc', 'usdt', 'dai', 'dtoken', 'gtoken', 'weth', 'hex']) prices[key] = (await priceIn(key, 'wpls')) * native;
  return prices;
}

const close = (a, b, what) => assert.ok(Math.abs(a - b) <= 1e-9 * Math.max(Math.abs(a), Math.abs(b), 1e-12), `${what}: ${a} vs ${b}`);
const keyOf = (address) => Object.keys(T).find((k) => T[k].address === address.toLowerCase());

describe('analytics service against the devnet', () => {
  it("keeps every pool's locked amounts, liquidity and price equal to the pool's, and values them at the classic pairs' prices", async () => {
    const head = Number(await rpc.call('eth_blockNumber'));
    await indexed(head);
    const prices = await chainPrices(head);
    const ids = settings.devnet.pools.map((p) => `"${p.address.toLowerCase()}"`).join(',');
    const { pools } = await exchange(`{ pools(first: 50, where: { id_in: [${ids}] }, block: { number: ${head} }) { id liquidity sqrtPrice tick totalValueLockedToken0 totalValueLockedToken1 totalValueLockedUSD token0 { id decimals } token1 { id decimals } } }`);
    assert.equal(pools.length, settings.devnet.pools.length);
    for (const pool of pools) {
      const [b0, b1, liquidity, slot0] = await Promise.all([
        call(pool.token0.id, 'balanceOf', [pool.id], head),
        call(pool.token1.id, 'balanceOf', [pool.id], head),
        call(pool.id, 'liquidity', [], head),
        call(pool.id, 'slot0', [], head),
      ]);
      assert.equal(pool.totalValueLockedToken0, formatUnits(b0, Number(pool.token0.decimals)), `${pool.id} token0`);
      assert.equal(pool.totalValueLockedToken1, formatUnits(b1, Number(pool.token1.decimals)), `${pool.id} token1`);
      assert.deepEqual([pool.liquidity, pool.sqrtPrice, pool.tick], [liquidity.toString(), slot0[0].toString(), String(slot0[1])], pool.id);
      const usd = Number(formatUnits(b0, Number(pool.token0.decimals))) * prices[keyOf(pool.token0.id)] + Number(formatUnits(b1, Number(pool.token1.decimals))) * prices[keyOf(pool.token1.id)];
      close(Number(pool.totalValueLockedUSD), usd, `${pool.id} TVL`);
    }
  });

  it("keeps every initialized tick's liquidity equal to the pool's", async () => {
    const head = Number(await rpc.call('eth_blockNumber'));
    await indexed(head);
    for (const seeded of settings.devnet.pools) {
      const pool = seeded.address.toLowerCase();
      const { ticks } = await exchange(`{ ticks(first: 1000, where: { poolAddress: "${pool}" }, orderBy: tickIdx, block: { number: ${head} }) { tickIdx liquidityGross liquidityNet } }`);
      const expectedIdx = [...new Set(seeded.positions.flatMap((p) => [p.tickLower, p.tickUpper]))].sort((a, b) => a - b);
      assert.deepEqual(ticks.map((t) => Number(t.tickIdx)), expectedIdx, pool);
      for (const t of ticks) {
        const [gross, net] = await call(pool, 'ticks', [Number(t.tickIdx)], head);
        assert.deepEqual([t.liquidityGross, t.liquidityNet], [gross.toString(), net.toString()], `${pool} tick ${t.tickIdx}`);
      }
    }
  });

  it("prices tokens at the classic pairs' reserves, in GraphQL and in the pair data", async () => {
    const head = Number(await rpc.call('eth_blockNumber'));
    await indexed(head);
    const prices = await chainPrices(head);
    const { tokens, bundles } = await exchange(`{ bundles(first: 1, block: { number: ${head} }) { ethPriceUSD } tokens(first: 100, block: { number: ${head} }) { id derivedETH } }`);
    const native = Number(bundles[0].ethPriceUSD);
    close(native, prices.wpls, 'native price');
    for (const key of Object.keys(prices)) {
      const token = tokens.find((t) => t.id === T[key].address);
      close(Number(token.derivedETH) * native, prices[key], `${key} price`);
    }
    const pair = settings.devnet.pairs.find((p) => p.source === 'v2' && p.tokens.includes('dtoken') && p.tokens.includes('wpls')).address.toLowerCase();
    const { pair: record } = await (await fetch(`${DEVNET_ANALYTICS_URL}${PATHS.pairs}${pair}`)).json();
    assert.equal(record.baseToken.address, T.dtoken.address);
    close(Number(record.priceUsd), prices.dtoken, 'pair data price');
  });

  it('adds a swap made here to the pool, its tokens, the factory and the pair data, valued at the prices before its block', async () => {
    const seeded = settings.devnet.pools.find((p) => p.tokens.includes('wpls') && p.tokens.includes('usdc') && p.fee === 500);
    const pool = seeded.address.toLowerCase();
    const trader = settings.devnet.accounts[2];
    await send(trader, T.usdc.address, 'approve', [settings.contracts.smartRouter, maxUint256]);
    const before = Number(await rpc.call('eth_blockNumber'));
    await indexed(before);
    const fields = `volumeUSD volumeToken0 volumeToken1 txCount feesUSD token0 { id decimals } token1 { id decimals }`;
    const { p: p0, f: [f0] } = await exchange(`{ p: pool(id: "${pool}") { ${fields} } f: factories(first: 1) { totalVolumeUSD txCount } }`);
    const stats = async () => (await (await fetch(`${DEVNET_ANALYTICS_URL}${PATHS.pairs}${pool}`)).json()).pair;
    const s0 = await stats();

    const amountIn = parseUnits('2500', T.usdc.decimals);
    const receipt = await send(trader, settings.contracts.smartRouter, 'exactInputSingle', [
      { tokenIn: T.usdc.address, tokenOut: T.wpls.address, fee: 500, recipient: trader, amountIn, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n },
    ]);
    const block = Number(receipt.blockNumber);
    const log = receipt.logs.find((l) => l.address.toLowerCase() === pool);
    const { args } = decodeEventLog({ abi: EVENT_ABI, eventName: 'Swap', data: log.data, topics: log.topics });
    await indexed(block);

    const prices = await chainPrices(block - 1);
    const [d0, d1] = [Number(p0.token0.decimals), Number(p0.token1.decimals)];
    const abs = (x) => (x < 0n ? -x : x);
    const usd = (Number(formatUnits(abs(args.amount0), d0)) * prices[keyOf(p0.token0.id)] + Number(formatUnits(abs(args.amount1), d1)) * prices[keyOf(p0.token1.id)]) / 2;
    const { p: p1, f: [f1], swaps, old } = await exchange(`{
      p: pool(id: "${pool}") { ${fields} }
      f: factories(first: 1) { totalVolumeUSD txCount }
      swaps(first: 1, orderBy: timestamp, orderDirection: desc, where: { pool: "${pool}" }) { amount0 amount1 amountUSD origin transaction { id } }
      old: pool(id: "${pool}", block: { number: ${block - 1} }) { volumeUSD txCount }
    }`);
    const plus = (text, raw, decimals) => formatUnits(parseUnits(text, decimals) + raw, decimals);
    assert.equal(p1.volumeToken0, plus(p0.volumeToken0, abs(args.amount0), d0));
    assert.equal(p1.volumeToken1, plus(p0.volumeToken1, abs(args.amount1), d1));
    close(Number(p1.volumeUSD) - Number(p0.volumeUSD), usd, 'pool volume');
    close(Number(p1.feesUSD) - Number(p0.feesUSD), usd * 0.0005, 'pool fees');
    close(Number(f1.totalVolumeUSD) - Number(f0.totalVolumeUSD), usd, 'factory volume');
    assert.deepEqual([Number(p1.txCount) - Number(p0.txCount), Number(f1.txCount) - Number(f0.txCount)], [1, 1]);
    assert.deepEqual(swaps[0], {
      amount0: formatUnits(args.amount0, d0),
      amount1: formatUnits(args.amount1, d1),
      amountUSD: swaps[0].amountUSD,
      origin: trader.toLowerCase(),
      transaction: { id: receipt.transactionHash },
    });
    close(Number(swaps[0].amountUSD), usd, 'swap value');
    assert.deepEqual(old, { volumeUSD: p0.volumeUSD, txCount: p0.txCount }, 'the block before answers the state before');

    const s1 = await stats();
    // WPLS is the base of this pool: paying USDC for it is a buy.
    assert.deepEqual([s1.txns.h24.buys - s0.txns.h24.buys, s1.txns.h24.sells - s0.txns.h24.sells], [1, 0]);
    assert.ok(Math.abs(s1.volume.h24 - s0.volume.h24 - usd) <= 0.011, `pair data volume ${s1.volume.h24 - s0.volume.h24} vs ${usd}`);
  });

  it('has past trading laid down, so day-over-day figures move', async () => {
    const now = Math.floor(Date.now() / 1000);
    const t = (days) => now - (now % 60) - days * 86_400;
    const lookup = await gql(PATHS.blocks, `{ ${[1, 2].map((d) => `t${t(d)}: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: ${t(d)}, timestamp_lt: ${t(d) + 600} }) { number timestamp }`).join(' ')} }`);
    const [day1, day2] = [1, 2].map((d) => lookup[`t${t(d)}`][0]);
    assert.ok(day1 && day2, 'a block inside ten minutes after each reference time');
    assert.ok(Number(day2.number) >= 21_000_000, 'devnet blocks are above the lowest block the pages use');
    const { a, b, c } = await exchange(`{ a: factories(first: 1) { totalVolumeUSD } b: factories(first: 1, block: { number: ${day1.number} }) { totalVolumeUSD } c: factories(first: 1, block: { number: ${day2.number} }) { totalVolumeUSD } }`);
    const [v0, v1, v2] = [a, b, c].map(([f]) => Number(f.totalVolumeUSD));
    assert.ok(v0 > v1 && v1 > v2, `running volume grows day by day: ${v2} < ${v1} < ${v0}`);
  });

  it('follows the position tokens: owner, range and liquidity as the position manager has them, with their history', async () => {
    const head = Number(await rpc.call('eth_blockNumber'));
    await indexed(head);
    const manager = settings.contracts.positionManager;
    const seededPositions = settings.devnet.pools.flatMap((p) => p.positions.map((x) => ({ ...x, pool: p.address.toLowerCase() })));
    const ids = seededPositions.map((p) => `"${p.tokenId}"`).join(',');
    const { positions, positionSnapshots } = await exchange(`{
      positions(first: 100, where: { id_in: [${ids}] }, block: { number: ${head} }) { id owner pool { id } tickLower tickUpper liquidity }
      positionSnapshots(first: 30, where: { position: "${seededPositions[0].tokenId}" }, orderBy: timestamp, orderDirection: desc) { transaction { mints(where: { or: [{ amount0_gt: 0 }, { amount1_gt: 0 }] }) { id amount0 amount1 logIndex } } }
    }`);
    assert.equal(positions.length, seededPositions.length);
    for (const p of positions) {
      const [onChain, owner] = await Promise.all([call(manager, 'positions', [BigInt(p.id)], head), call(manager, 'ownerOf', [BigInt(p.id)], head)]);
      assert.deepEqual([p.owner, p.tickLower, p.tickUpper, p.liquidity], [owner.toLowerCase(), String(onChain[5]), String(onChain[6]), onChain[7].toString()], `position ${p.id}`);
      assert.equal(p.pool.id, seededPositions.find((x) => String(x.tokenId) === p.id).pool, `position ${p.id} pool`);
    }
    assert.equal(positionSnapshots.length, 1);
    assert.equal(positionSnapshots[0].transaction.mints.length, 1);
  });
});
