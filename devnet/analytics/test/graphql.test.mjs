import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { BlockList } from '../src/blocks.mjs';
import { BLOCK_ENTITIES, EXCHANGE_ENTITIES } from '../src/entities.mjs';
import { buildSchema } from '../src/schema.mjs';
import { parse } from 'graphql';
import { runGraphQL } from '../src/server.mjs';
import { queryShape } from '../src/shape.mjs';
import { ADDR, E18, seeded, swapOnDayTwo } from './fixture.mjs';

const DAY2 = 1_000_000 + 86_400;

function exchange() {
  const m = seeded();
  swapOnDayTwo(m);
  const schema = buildSchema({ entities: EXCHANGE_ENTITIES, source: () => ({ store: m.v3, head: { number: 2, hash: '0x02', timestamp: DAY2 } }) });
  return (query, variables) => {
    const [status, body] = runGraphQL(schema, JSON.stringify({ query, variables }));
    // As a client reads it off the wire.
    return { status, ...JSON.parse(JSON.stringify(body)) };
  };
}

describe('exchange GraphQL', () => {
  const q = exchange();

  it('answers the factory, bundle and pool queries with aliases and past blocks', () => {
    const { data, errors } = q(`{
      now: factories(first: 1) { txCount totalVolumeUSD }
      before: factories(first: 1, block: { number: 1 }) { txCount totalVolumeUSD }
      bundles(where: { id: "1" }) { ethPriceUSD }
      pools(where: { id_in: ["${ADDR.pool.toUpperCase().replace('0X', '0x')}"] }, orderBy: totalValueLockedUSD, orderDirection: desc) {
        id feeTier token0 { symbol decimals derivedETH } token1 { symbol } volumeToken0 totalValueLockedToken1 liquidity tick
      }
    }`);
    assert.equal(errors, undefined);
    assert.deepEqual(data.now, [{ txCount: '3', totalVolumeUSD: String((10 * 0.01 + 990 * 0.0001) / 2) }]);
    assert.deepEqual(data.before, [{ txCount: '2', totalVolumeUSD: '0' }]);
    assert.deepEqual(data.bundles, [{ ethPriceUSD: '0.0001' }]);
    assert.deepEqual(data.pools, [
      { id: ADDR.pool, feeTier: '3000', token0: { symbol: 'AAA', decimals: '18', derivedETH: '100' }, token1: { symbol: 'WPLS' }, volumeToken0: '10', totalValueLockedToken1: '99010', liquidity: String(5_000n * E18), tick: '46030' },
    ]);
  });

  it('filters, orders and pages', () => {
    const cases = [
      ['tokens(where: { symbol_contains: "AA" }) { symbol }', 'tokens', [{ symbol: 'AAA' }]],
      ['tokens(where: { name_contains_nocase: "wrapped" }) { symbol }', 'tokens', [{ symbol: 'WPLS' }]],
      // AAA holds 1,013 × $0.01, WPLS 99,010 × $0.0001.
      ['tokens(orderBy: totalValueLockedUSD, orderDirection: desc) { symbol }', 'tokens', [{ symbol: 'AAA' }, { symbol: 'WPLS' }]],
      ['tokens(orderBy: totalValueLockedUSD, orderDirection: asc) { symbol }', 'tokens', [{ symbol: 'WPLS' }, { symbol: 'AAA' }]],
      ['tokens(orderBy: symbol, orderDirection: desc, first: 1, skip: 1) { symbol }', 'tokens', [{ symbol: 'AAA' }]],
      [`pools(where: { token0_in: ["${ADDR.tokA}"] }) { id }`, 'pools', [{ id: ADDR.pool }]],
      [`pools(where: { token1: "${ADDR.tokA}" }) { id }`, 'pools', []],
      [`ticks(where: { poolAddress: "${ADDR.pool}", tickIdx_gte: 46000, tickIdx_lte: 46200 }, orderBy: tickIdx) { tickIdx liquidityNet }`, 'ticks', [{ tickIdx: '46140', liquidityNet: String(-5_000n * E18) }, { tickIdx: '46200', liquidityNet: String(7n * E18) }]],
      ['ticks(where: { tickIdx_gt: "46200" }) { tickIdx }', 'ticks', [{ tickIdx: '46260' }]],
      ['velkorDayDatas(where: { date_gt: 900000 }, orderBy: date, orderDirection: asc) { date txCount }', 'velkorDayDatas', [{ date: 950_400, txCount: '2' }, { date: 1_036_800, txCount: '1' }]],
      [
        'transactions(first: 1, orderBy: timestamp) { both: mints(where: { and: [{ amount0_gt: 0 }, { amount1_gt: 0 }] }) { tickLower } either: mints(where: { or: [{ amount1_gt: 0 }, { tickLower: 46200 }] }, orderBy: tickLower, orderDirection: desc) { tickLower } }',
        'transactions',
        [{ both: [{ tickLower: '45960' }], either: [{ tickLower: '46200' }, { tickLower: '45960' }] }],
      ],
      [`swaps(where: { pool: "${ADDR.pool}" }, orderBy: timestamp, orderDirection: desc) { amount0 amount1 transaction { id } }`, 'swaps', [{ amount0: '10', amount1: '-990', transaction: { id: `0x${'9'.padStart(64, '0')}` } }]],
    ];
    for (const [query, key, expected] of cases) {
      const { data, errors } = q(`{ ${query} }`);
      assert.equal(errors, undefined, query);
      assert.deepEqual(data[key], expected, query);
    }
  });

  it('lists a transaction with its events as the transactions table reads them', () => {
    const { data } = q('{ transactions(first: 1, orderBy: timestamp, orderDirection: desc) { timestamp mints { amount0 } swaps { origin token0 { symbol } amountUSD } burns { amount0 } } }');
    assert.equal(data.transactions.length, 1);
    const [tx] = data.transactions;
    assert.deepEqual([tx.timestamp, tx.mints, tx.burns, tx.swaps.length, tx.swaps[0].token0.symbol], [String(DAY2), [], [], 1, 'AAA']);
  });

  it('takes variables of the types the pages send', () => {
    const { data, errors } = q('query t($pool: String!, $last: BigInt!, $size: Int!) { ticks(first: $size, where: { poolAddress: $pool, tickIdx_gt: $last }, orderBy: tickIdx) { tick: tickIdx } }', { pool: ADDR.pool, last: '-887273', size: 2 });
    assert.equal(errors, undefined);
    assert.deepEqual(data.ticks, [{ tick: '45960' }, { tick: '46140' }]);
  });

  it('refuses what it cannot or must not answer, with a message', () => {
    const cases = [
      ['{ pools(block: { number: 3 }) { id } }', /only indexed up to block number 2/],
      ['{ pools(first: 1001) { id } }', /between 0 and 1000/],
      ['{ pools(skip: 6000) { id } }', /between 0 and 5000/],
      ['{ pools { nope } }', /Cannot query field "nope"/],
      ['{ ticks(where: { tickIdx_gt: "1.5" }) { id } }', /Invalid BigInt/],
      [`{ a: transactions(first: 1000) { mints(first: 1000) { id } } }`, /more than 500000 rows/],
      [`{ ${Array.from({ length: 600 }, (_, i) => `a${i}: transactions(first: 1000) { id }`).join(' ')} }`, /more than 500000 rows/],
      [`{ swaps { ${'transaction { swaps { '.repeat(6)}id${' } }'.repeat(6)} } }`, /deeper than 10/],
      ['{ pools {', /Syntax Error/],
    ];
    for (const [query, message] of cases) {
      const { errors } = q(query);
      assert.ok(errors?.length, query.slice(0, 60));
      assert.match(errors.map((e) => e.message).join('\n'), message, query.slice(0, 60));
    }
    for (const body of ['not json', '{"query": 5}', 'null']) {
      const [status, answer] = runGraphQL(buildSchema({ entities: BLOCK_ENTITIES, source: () => ({ store: new BlockList(), head: { number: 0 } }) }), body);
      assert.equal(status, 400, body);
      assert.ok(answer.errors[0].message.length > 0);
    }
  });
});

describe('query shapes', () => {
  const q = exchange();
  const lookup = (alias, from, to) => `{ ${alias}: ticks(first: 2, where: { tickIdx_gt: ${from}, tickIdx_lt: ${to} }, orderBy: tickIdx) { tickIdx } }`;

  it('gives texts one shape when only their values and aliases differ', () => {
    const same = [lookup('a', 1, 2), lookup('b', 46000, 46300), lookup('t17', -5, 0)];
    // a string where a number was, another field, argument, order, operation name or list length
    const other = [
      lookup('a', 1, '"2"'),
      lookup('a', 1, 2).replace('first: 2', 'first: "2"'),
      lookup('a', 1, 2).replace('tickIdx }', 'tickIdx liquidityNet }'),
      lookup('a', 1, 2).replace('orderBy: tickIdx', 'orderBy: liquidityNet'),
      lookup('a', 1, 2).replace('{ a:', 'query named { a:'),
      `{ pools(where: { id_in: ["${ADDR.pool}", "${ADDR.pool}"] }) { id } }`,
    ];
    const shapes = [...same, `{ pools(where: { id_in: ["${ADDR.pool}"] }) { id } }`, ...other].map((text) => queryShape(parse(text)).key);
    assert.equal(new Set(shapes.slice(0, 3)).size, 1);
    assert.equal(new Set(shapes).size, shapes.length - 2);
  });

  it('checks the values of every new text of a shape it has answered', () => {
    // Each refused text below has the shape of one of these answered ones: only a value differs.
    const answered = { a: [{ tickIdx: '46140' }, { tickIdx: '46200' }] };
    assert.deepEqual(q(lookup('a', 46000, 46300)).data, answered);
    assert.deepEqual(q(lookup('a', '"46000"', 46300)).data, answered);
    const cases = [
      [lookup('b', '"1.5"', 46300), /Invalid BigInt/],
      [lookup('c', '"0x10"', 46300), /Invalid BigInt/],
      [lookup('d', 46000, '1'.repeat(81)), /Invalid BigInt/],
      [lookup('e', 46000, 46300).replace('first: 2', 'first: 99999999999'), /Int cannot represent/],
    ];
    for (const [query, message] of cases) {
      const { status, errors } = q(query);
      assert.equal(status, 400, query);
      assert.match(errors.map((e) => e.message).join('\n'), message, query);
    }
    assert.deepEqual(q(lookup('f', 46000, 46300)).data, { f: answered.a });
  });
});

describe('blocks GraphQL', () => {
  const list = new BlockList();
  // Blocks every 5 minutes from t = 10,000, numbered from 21,000,000.
  for (let i = 0; i < 50; i++) list.add({ number: 21_000_000 + i, hash: `0x${(i + 1).toString(16).padStart(64, '0')}`, timestamp: 10_000 + i * 300, parentHash: `0x${i.toString(16).padStart(64, '0')}` });
  const schema = buildSchema({ entities: BLOCK_ENTITIES, source: () => ({ store: list, head: { number: 21_000_049 } }) });

  it('answers a look-up batch of 1,000 timestamps in one request', () => {
    const ts = Array.from({ length: 1000 }, (_, i) => 10_000 + i * 15);
    const query = `{ ${ts.map((t) => `t${t}: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: ${t}, timestamp_lt: ${t + 600} }) { number timestamp }`).join(' ')} }`;
    const [status, body] = runGraphQL(schema, JSON.stringify({ query }));
    assert.equal(status, 200, JSON.stringify(body.errors));
    assert.equal(Object.keys(body.data).length, 1000);
  });

  it('finds the newest block inside each ten-minute window, one alias per timestamp', () => {
    const ts = [10_000, 10_001, 10_299, 24_700, 24_800, 9_000];
    const query = `{ ${ts.map((t) => `t${t}: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: ${t}, timestamp_lt: ${t + 600} }) { number }`).join(' ')} }`;
    const [status, body] = runGraphQL(schema, JSON.stringify({ query }));
    assert.equal(status, 200);
    const { data } = JSON.parse(JSON.stringify(body));
    const got = Object.fromEntries(ts.map((t) => [t, data[`t${t}`][0]?.number]));
    assert.deepEqual(got, { 10_000: '21000001', 10_001: '21000002', 10_299: '21000002', 24_700: undefined, 24_800: undefined, 9_000: undefined });
  });
});
