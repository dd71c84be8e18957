import assert from 'node:assert/strict';
import http from 'node:http';
import { after, before, describe, it } from 'node:test';
import { BlockList } from '../src/blocks.mjs';
import { EXCHANGE_ENTITIES } from '../src/entities.mjs';
import { MAX_BODY_BYTES } from '../src/limits.mjs';
import { PATHS } from '../src/paths.mjs';
import { buildSchema } from '../src/schema.mjs';
import { createHandler } from '../src/server.mjs';
import { ADDR, DAY_TWO_SWAP_USD, seeded, swapOnDayTwo } from './fixture.mjs';

describe('HTTP front', () => {
  let server;
  let base;
  let model;
  before(async () => {
    model = seeded();
    const blocks = new BlockList();
    blocks.add({ number: 1, hash: `0x${'1'.padStart(64, '0')}`, timestamp: 1_000_000, parentHash: `0x${'0'.padStart(64, '0')}` });
    const head = { number: 1, hash: blocks.head.id, timestamp: 1_000_000 };
    const exchange = buildSchema({ entities: EXCHANGE_ENTITIES, source: () => ({ store: model.v3, head }) });
    const handler = createHandler({
      schemas: { exchange, classicV2: exchange, classicV1: exchange, blocks: exchange },
      state: () => ({ model, blocks, head }),
      supplyOf: async () => undefined,
      versionOf: () => String(model.version),
    });
    server = http.createServer(handler);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    base = `http://127.0.0.1:${server.address().port}`;
  });
  after(() => new Promise((resolve) => server.close(resolve)));

  const post = (path, body) => fetch(base + path, { method: 'POST', headers: { 'content-type': 'application/json' }, body });

  it('answers GraphQL by POST on the subgraph paths, with CORS for the site', async () => {
    const res = await post(PATHS.exchange, JSON.stringify({ query: '{ _meta { block { number } hasIndexingErrors } pools { id } }' }));
    assert.equal(res.status, 200);
    assert.equal(res.headers.get('access-control-allow-origin'), '*');
    assert.deepEqual(await res.json(), { data: { _meta: { block: { number: 1 }, hasIndexingErrors: false }, pools: [{ id: ADDR.pool }] } });
    const pre = await fetch(base + PATHS.exchange, { method: 'OPTIONS' });
    assert.equal(pre.status, 204);
    assert.match(pre.headers.get('access-control-allow-headers'), /content-type/);
  });

  it('answers a repeated query again once the indexed data changed', async () => {
    const volume = async () => (await (await post(PATHS.exchange, JSON.stringify({ query: `{ pool(id: "${ADDR.pool}") { volumeUSD } }` }))).json()).data.pool.volumeUSD;
    assert.equal(await volume(), '0');
    assert.equal(await volume(), '0');
    swapOnDayTwo(model);
    assert.equal(await volume(), String(DAY_TWO_SWAP_USD));
  });

  it('keeps an answer while the version holds, works it out again when asked for no cache, and times both', async () => {
    const own = seeded();
    const exchange = buildSchema({ entities: EXCHANGE_ENTITIES, source: () => ({ store: own.v3, head: { number: 2 } }) });
    const frozen = http.createServer(createHandler({ schemas: { exchange }, state: () => ({ model: own }), supplyOf: async () => undefined, versionOf: () => 'unchanged' }));
    await new Promise((resolve) => frozen.listen(0, '127.0.0.1', resolve));
    try {
      const ask = async (headers = {}) => {
        const res = await fetch(`http://127.0.0.1:${frozen.address().port}${PATHS.exchange}`, {
          method: 'POST',
          headers: { 'content-type': 'application/json', ...headers },
          body: JSON.stringify({ query: `{ pool(id: "${ADDR.pool}") { volumeUSD } }` }),
        });
        assert.match(res.headers.get('server-timing'), /^exec;dur=[\d.]+, cpu;dur=[\d.]+$/);
        return (await res.json()).data.pool.volumeUSD;
      };
      assert.equal(await ask(), '0');
      swapOnDayTwo(own);
      const traded = String(DAY_TWO_SWAP_USD);
      assert.deepEqual([await ask(), await ask({ 'cache-control': 'no-cache' }), await ask()], ['0', traded, '0']);
    } finally {
      await new Promise((resolve) => frozen.close(resolve));
    }
  });

  it('answers the pair paths', async () => {
    const pair = await (await fetch(`${base}${PATHS.pairs}${ADDR.pairANative}`)).json();
    assert.equal(pair.pair.pairAddress, ADDR.pairANative);
    assert.equal(pair.pairs.length, 1);
    const none = await (await fetch(`${base}${PATHS.pairs}${'0x'.padEnd(42, '9')}`)).json();
    assert.deepEqual([none.pairs, none.pair], [null, null]);
    const ofToken = await (await fetch(`${base}${PATHS.tokenPairs}${ADDR.tokA}`)).json();
    assert.deepEqual(ofToken.map((p) => p.pairAddress).sort(), [ADDR.pairANative, ADDR.pool].sort());
    const search = await (await fetch(`${base}${PATHS.search}?q=AAA`)).json();
    assert.equal(search.pairs.length, 2);
  });

  it('refuses bad requests with a status and a message, and keeps serving', async () => {
    const cases = [
      [() => fetch(base + PATHS.exchange), 405],
      [() => post(PATHS.exchange, 'x'.repeat(MAX_BODY_BYTES + 1)), 413],
      [() => post(PATHS.exchange, '{"query": "{ pools { id } "}'), 400],
      [() => fetch(`${base}${PATHS.pairs}not-an-address`), 400],
      [() => fetch(`${base}${PATHS.pairs}%E0%A4%A`), 400],
      [() => fetch(`${base}${PATHS.pairs}${Array(31).fill(ADDR.pool).join(',')}`), 400],
      [() => fetch(`${base}${PATHS.search}?q=${'a'.repeat(201)}`), 400],
      [() => fetch(`${base}/../../etc/passwd`), 404],
      [() => post(PATHS.search, '{}'), 405],
    ];
    for (const [request, status] of cases) {
      const res = await request().catch((err) => ({ status: `failed: ${err.message}` }));
      assert.equal(res.status, status, String(request));
      if (res.json) assert.ok(await res.json());
    }
    assert.equal((await fetch(`${base}/health`)).status, 200);
  });
});
