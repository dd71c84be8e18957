// Pair and pool addresses derived the way the front end derives them must
// be the ones the factories report; tokens must carry the table's metadata.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { encodeAbiParameters, encodePacked, getContractAddress, hexToString, isAddress, keccak256, parseAbi } from 'viem';
import { accounts, artifacts, contracts, read, reader, settings, tokens } from './devnet.mjs';
import { TOKENS } from '../src/tokens.mjs';

const factoryOf = { v1: contracts.v1Factory, v2: contracts.v2Factory, outside: contracts.outsideV2Factory };

function pairAddress(factory, initCodeHash, tokenA, tokenB) {
  const [t0, t1] = BigInt(tokenA) < BigInt(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA];
  const salt = keccak256(encodePacked(['address', 'address'], [t0, t1]));
  return getContractAddress({ opcode: 'CREATE2', from: factory, salt, bytecodeHash: initCodeHash });
}

function poolAddress(deployer, initCodeHash, token0, token1, fee) {
  const salt = keccak256(encodeAbiParameters([{ type: 'address' }, { type: 'address' }, { type: 'uint24' }], [token0, token1, fee]));
  return getContractAddress({ opcode: 'CREATE2', from: deployer, salt, bytecodeHash: initCodeHash });
}

const published = { pairInitCodeHash: '0x96e8ac4277198ff8b6f785478aa9a39f403cb768dd02cbee326c3e7da348845f' };
const initCodeHashOf = { v1: contracts.v1PairInitCodeHash, v2: contracts.v2PairInitCodeHash, outside: contracts.outsideV2PairInitCodeHash };

test('each pair kind has its own init-code hash; the pool hash is the published one', () => {
  assert.equal(contracts.v2PairInitCodeHash, keccak256(artifacts.VelkorPair.bytecode));
  assert.equal(contracts.v1PairInitCodeHash, keccak256(artifacts.VelkorV1Pair.bytecode));
  assert.notEqual(contracts.v1PairInitCodeHash, contracts.v2PairInitCodeHash);
  assert.equal(contracts.outsideV2PairInitCodeHash, published.pairInitCodeHash);
  assert.equal(contracts.v3PoolInitCodeHash, '0xe34f199b19b2b4f47f68442619d555527d244f78a3297ea89325f843f87b8b54');
});

test('the factories report the init-code hash of the pairs they create', async () => {
  const abi = parseAbi(['function pairCodeHash() view returns (bytes32)']);
  for (const source of ['v1', 'v2']) {
    assert.equal(await read(reader, factoryOf[source], abi, 'pairCodeHash'), initCodeHashOf[source], source);
  }
});

test('computed pair addresses equal getPair on every factory', async () => {
  const pairs = settings.devnet.pairs;
  assert.deepEqual([...new Set(pairs.map((p) => p.source))].sort(), ['outside', 'v1', 'v2']);
  for (const pair of pairs) {
    const [a, b] = pair.tokens.map((k) => tokens[k].address);
    const onChain = await read(reader, factoryOf[pair.source], artifacts.VelkorFactory.abi, 'getPair', [b, a]);
    assert.equal(onChain, pair.address, `${pair.source} ${pair.tokens}`);
    assert.equal(pairAddress(factoryOf[pair.source], initCodeHashOf[pair.source], a, b), onChain, `${pair.source} ${pair.tokens}`);
  }
});

test('LP tokens carry the name and symbol of their pair kind', async () => {
  const meta = parseAbi(['function name() view returns (string)', 'function symbol() view returns (string)', 'function decimals() view returns (uint8)']);
  const expected = { v2: ['Velkor LP', 'DLP', 18], v1: ['vlkr LP', 'DLP555', 18] };
  for (const pair of settings.devnet.pairs.filter((p) => p.source !== 'outside')) {
    const actual = await Promise.all(['name', 'symbol', 'decimals'].map((fn) => read(reader, pair.address, meta, fn)));
    assert.deepEqual(actual, expected[pair.source], `${pair.source} ${pair.tokens}`);
  }
});

test('computed pool addresses equal getPool, at all four fee tiers', async () => {
  const pools = settings.devnet.pools;
  assert.deepEqual([...new Set(pools.map((p) => p.fee))].sort((x, y) => x - y), [100, 500, 2500, 10000]);
  for (const pool of pools) {
    const [t0, t1] = pool.tokens.map((k) => tokens[k].address);
    const onChain = await read(reader, contracts.v3Factory, artifacts.UniswapV3Factory.abi, 'getPool', [t1, t0, pool.fee]);
    assert.equal(onChain, pool.address);
    assert.equal(poolAddress(contracts.v3PoolDeployer, contracts.v3PoolInitCodeHash, t0, t1, pool.fee), onChain);
    assert.ok(pool.positions.length >= 2, 'several positions per pool');
  }
});

test('exactly the four fee tiers 100/1, 500/10, 2500/50 and 10000/200 are enabled; 3000 is refused', async () => {
  const factoryAbi = artifacts.UniswapV3Factory.abi;
  for (const [fee, spacing] of [[100, 1], [500, 10], [2500, 50], [10000, 200], [3000, 0]]) {
    assert.equal(await read(reader, contracts.v3Factory, factoryAbi, 'feeAmountTickSpacing', [fee]), spacing, `fee ${fee}`);
  }
  // A pair with no pool yet: every known tier can create one, 3000 cannot.
  const [a, b] = [tokens.btc.address, tokens.pepe.address];
  const createPool = (fee) => reader.simulateContract({ address: contracts.v3Factory, abi: factoryAbi, functionName: 'createPool', args: [a, b, fee], account: accounts[0] });
  for (const fee of [100, 500, 2500, 10000]) {
    const { result } = await createPool(fee);
    assert.equal(result, poolAddress(contracts.v3PoolDeployer, contracts.v3PoolInitCodeHash, ...(BigInt(a) < BigInt(b) ? [a, b] : [b, a]), fee));
  }
  await assert.rejects(createPool(3000), /reverted/);
});

test('tokens answer with the table\'s symbol, name and decimals; the bytes32 token with bytes32', async () => {
  const stringMeta = parseAbi(['function symbol() view returns (string)', 'function name() view returns (string)', 'function decimals() view returns (uint8)']);
  const bytesMeta = parseAbi(['function symbol() view returns (bytes32)', 'function name() view returns (bytes32)']);
  for (const t of TOKENS) {
    const entry = tokens[t.key];
    assert.ok(isAddress(entry.address, { strict: true }), `${t.key} address is checksummed`);
    assert.deepEqual([entry.symbol, entry.name, entry.decimals], [t.symbol, t.name, t.decimals]);
    // The wrapped native contract is the published one, with its own metadata.
    if (t.key === 'wpls') continue;
    const abi = t.bytes32 ? bytesMeta : stringMeta;
    let [symbol, name] = await Promise.all([read(reader, entry.address, abi, 'symbol'), read(reader, entry.address, abi, 'name')]);
    if (t.bytes32) [symbol, name] = [hexToString(symbol, { size: 32 }), hexToString(name, { size: 32 })];
    assert.deepEqual([symbol, name], [t.symbol, t.name]);
    assert.equal(await read(reader, entry.address, stringMeta, 'decimals'), t.decimals);
  }
});

test('concentrated pools have liquidity in several initialised tick ranges', async () => {
  const tickLensAbi = parseAbi(['function getPopulatedTicksInWord(address pool, int16 tickBitmapIndex) view returns ((int24 tick, int128 liquidityNet, uint128 liquidityGross)[])']);
  const pool = settings.devnet.pools.find((p) => p.fee === 500 && p.tokens.includes('usdc') && p.tokens.includes('wpls'));
  const ticks = new Set();
  for (const position of pool.positions) {
    for (const tick of [position.tickLower, position.tickUpper]) {
      const word = Math.floor(tick / 10 / 256);
      for (const t of await read(reader, contracts.tickLens, tickLensAbi, 'getPopulatedTicksInWord', [pool.address, word])) ticks.add(t.tick);
    }
  }
  assert.ok(ticks.size >= 2 * pool.positions.length, `populated ticks: ${[...ticks]}`);
  const liquidity = await read(reader, pool.address, artifacts.UniswapV3Pool.abi, 'liquidity');
  assert.ok(liquidity > 0n);
});

test('positions belong to the accounts the settings name, and the manager describes them', async () => {
  const npm = artifacts.NonfungiblePositionManager.abi;
  const positions = settings.devnet.pools.flatMap((p) => p.positions);
  assert.deepEqual(positions.map((p) => p.tokenId), positions.map((_, i) => i + 1));
  for (const position of positions) {
    assert.equal(await read(reader, contracts.positionManager, npm, 'ownerOf', [BigInt(position.tokenId)]), position.owner);
    const [, , , , , tickLower, tickUpper, liquidity] = await read(reader, contracts.positionManager, npm, 'positions', [BigInt(position.tokenId)]);
    assert.deepEqual([tickLower, tickUpper], [position.tickLower, position.tickUpper]);
    assert.ok(liquidity > 0n);
  }
  assert.ok(new Set(positions.map((p) => p.owner)).size === 2);
  assert.equal(await read(reader, contracts.positionManager, npm, 'tokenURI', [1n]), 'data:application/json,{"name":"Velkor position #1"}');
});
