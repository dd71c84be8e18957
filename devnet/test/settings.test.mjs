// Settings assembly and the seed's integer math, without a chain.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { amountForUsd, fullRange, isqrt, sqrtPriceX96 } from '../src/amounts.mjs';
import fs from 'node:fs';
import { buildSettings, checksumAddresses, deepMerge, originOf } from '../src/settings.mjs';
import { productionSettingsPath } from '../src/paths.mjs';
import { positionTicks } from '../src/seed.mjs';
import { parsePort } from '../src/anvil.mjs';

test('deepMerge keeps production keys the devnet does not override and replaces the rest', () => {
  const production = { chain: { id: 369, rpcHttp: 'https://x', explorerUrl: 'https://scan' }, contracts: { burnContracts: [], v2Factory: null }, site: { a: 1 } };
  const merged = deepMerge(production, { chain: { rpcHttp: 'http://127.0.0.1:1' }, contracts: { burnContracts: [{ label: 'DEX' }], v2Factory: '0x1' } });
  assert.deepEqual(merged, {
    chain: { id: 369, rpcHttp: 'http://127.0.0.1:1', explorerUrl: 'https://scan' },
    contracts: { burnContracts: [{ label: 'DEX' }], v2Factory: '0x1' },
    site: { a: 1 },
  });
  assert.deepEqual(production.contracts.burnContracts, [], 'the input is not modified');
});

test('checksumAddresses fixes addresses anywhere and leaves hashes and text alone', () => {
  const hash = `0x${'ab'.repeat(32)}`;
  const out = checksumAddresses({ a: '0xf39fd6e51aad88f6f4ce6ab8827279cfffb92266', list: [{ b: '0x5fbdb2315678afecb367f032d93f642f64180aa3' }], hash, text: 'pulse', n: 3 });
  assert.deepEqual(out, { a: '0xf39Fd6e51aad88F6F4ce6aB8827279cffFb92266', list: [{ b: '0x5FbDB2315678afecb367f032d93F642f64180aa3' }], hash, text: 'pulse', n: 3 });
});

test('amounts for a dollar value respect each token\'s decimals and price', () => {
  const cases = [
    [{ key: 'usdc', decimals: 6, usd: '1' }, 250, 250_000_000n],
    [{ key: 'wbtc', decimals: 8, usd: '60000' }, 30_000, 50_000_000n],
    [{ key: 'wpls', decimals: 18, usd: '0.0001' }, 1, 10_000n * 10n ** 18n],
  ];
  for (const [token, usd, raw] of cases) assert.equal(amountForUsd(token, usd), raw, token.key);
  assert.throws(() => amountForUsd({ key: 'x', decimals: 18, usd: '0' }, 1), /no price/);
});

test('pool prices and tick ranges', () => {
  assert.equal(isqrt(99n), 9n);
  assert.equal(isqrt(10n ** 36n), 10n ** 18n);
  assert.equal(sqrtPriceX96(1n, 1n), 2n ** 96n);
  assert.equal(sqrtPriceX96(1n, 4n), 2n ** 97n);
  assert.throws(() => sqrtPriceX96(0n, 1n));
  assert.deepEqual(fullRange(200), { tickLower: -887200, tickUpper: 887200 });
  assert.deepEqual(positionTicks({ full: true }, 1, 60), fullRange(60));
  const band = positionTicks({ band: [-0.1, 0.1] }, 1, 10);
  assert.ok(band.tickLower < 0 && band.tickUpper > 0 && band.tickLower % 10 === 0 && band.tickUpper % 10 === 0);
  const narrow = positionTicks({ band: [0, 0.00001] }, 1, 200);
  assert.ok(narrow.tickUpper > narrow.tickLower, 'a band narrower than the spacing still spans one spacing');
});

test('ports are numbers from 1 to 65535', () => {
  assert.equal(parsePort('8545'), 8545);
  for (const bad of ['0', '65536', '85a', '', '-1', '1e3']) assert.throws(() => parsePort(bad), /port must be/);
});

// The server's policy must let the site reach the node; every other csp key stays production's.
function expectNodeSources(settings, port) {
  const production = JSON.parse(fs.readFileSync(productionSettingsPath, 'utf8'));
  assert.deepEqual(settings.csp, { ...production.csp, extraConnectSources: [`http://127.0.0.1:${port}`, `ws://127.0.0.1:${port}`] });
}

test('the settings allow the node\'s http and ws origins in the server\'s policy', () => {
  const production = JSON.parse(fs.readFileSync(productionSettingsPath, 'utf8'));
  const settings = buildSettings({
    production,
    rpcHttp: 'http://127.0.0.1:9545',
    rpcWebSocket: 'ws://127.0.0.1:9545',
    deployment: { tokens: {}, contracts: {} },
    seed: {},
    accounts: ['0x0000000000000000000000000000000000000001'],
  });
  expectNodeSources(settings, 9545);
  assert.deepEqual(production.csp.extraConnectSources ?? [], [], 'production keeps the fixed policy');
  assert.equal(originOf('http://127.0.0.1:80/'), 'http://127.0.0.1:80', 'a default port is still written');
});

test('the settings file the devnet wrote carries its node\'s origins', { skip: !process.env.DEVNET_SETTINGS && 'no devnet running' }, () => {
  const written = JSON.parse(fs.readFileSync(process.env.DEVNET_SETTINGS, 'utf8'));
  expectNodeSources(written, new URL(process.env.DEVNET_RPC_URL).port);
  assert.equal(written.chain.rpcHttp, process.env.DEVNET_RPC_URL);
});
