import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { execute, parse } from 'graphql';
import { directExecute } from '../src/directExecute.mjs';
import { EXCHANGE_ENTITIES } from '../src/entities.mjs';
import { buildSchema } from '../src/schema.mjs';
import { ADDR, seeded, swapOnDayTwo } from './fixture.mjs';

// The direct executor must answer exactly as the general one, or leave the answer to it.
describe('direct execution', () => {
  const m = seeded();
  swapOnDayTwo(m);
  const schema = buildSchema({ entities: EXCHANGE_ENTITIES, source: () => ({ store: m.v3, head: { number: 2, hash: '0x02', timestamp: 1_086_400 } }) });
  const general = (query, variables) => JSON.stringify(execute({ schema, document: parse(query), variableValues: variables }));

  it('gives the general answer for the shapes the pages send', () => {
    const cases = [
      // lists inside entities, repeated for every parent, with and without their own arguments
      ['{ transactions(first: 500, orderBy: timestamp, orderDirection: desc) { id timestamp mints { amount0 token0 { id symbol } transaction { id } } swaps { origin amountUSD } burns(first: 1) { id } } }'],
      ['{ transactions { a: mints(where: { amount1_gt: 0 }, orderBy: tickLower, orderDirection: desc) { tickLower } b: mints(skip: 1) { tickLower } } }'],
      // past blocks reach the references and the nested lists
      [`{ now: pools(where: { id_in: ["${ADDR.pool}"] }) { liquidity token0 { derivedETH } } before: pools(block: { number: 1 }, where: { id_in: ["${ADDR.pool}"] }) { liquidity token0 { derivedETH } } }`],
      [`{ pool(id: "${ADDR.pool}", block: { number: 1 }) { txCount token1 { symbol } } missing: pool(id: "0x0000000000000000000000000000000000000001") { id } }`],
      ['{ bundles(where: { id: "1" }) { __typename ethPriceUSD } factories(first: 1) { txCount totalVolumeUSD } }'],
      ['{ _meta { block { number hash timestamp } hasIndexingErrors } }'],
      // response keys that an answer object also inherits
      ['{ constructor: bundles { toString: id hasOwnProperty: ethPriceUSD } }'],
      ['query t($pool: String!, $size: Int!) { ticks(first: $size, where: { poolAddress: $pool }, orderBy: tickIdx) { tickIdx liquidityNet } }', { pool: ADDR.pool, size: 2 }],
      ['query named { velkorDayDatas(orderBy: date) { date volumeUSD tvlUSD } }'],
      // filters given in every literal form: a single value for a list, nested and/or, null, a number as text
      ['{ tokens(where: { symbol_in: "AAA" }) { symbol } }'],
      ['{ tokens(where: { or: [{ symbol: "AAA" }, { name_contains: "rapped" }], symbol_not: null }, orderBy: symbol) { symbol } }'],
      [`{ ticks(where: { poolAddress: "${ADDR.pool}", tickIdx_gt: "46000", and: [{ tickIdx_lte: 46200 }] }, orderBy: tickIdx, orderDirection: desc) { tickIdx } }`],
      ['query t($lowest: BigInt) { ticks(where: { tickIdx_gt: $lowest }, orderBy: tickIdx) { tickIdx } }', { lowest: '46100' }],
    ];
    for (const [query, variables] of cases) {
      const direct = directExecute(schema, parse(query), variables);
      assert.notEqual(direct, undefined, query);
      assert.equal(JSON.stringify({ data: direct }), general(query, variables), query);
    }
  });

  it('leaves to the general executor what it does not do itself, and every error', () => {
    const cases = [
      ['{ pools { ...f } } fragment f on Pool { id }'],
      ['{ pools { id @include(if: true) } }'],
      ['{ __schema { queryType { name } } }'],
      ['{ pools(first: 1001) { id } }'],
      ['{ pools(block: { number: 3 }) { id } }'],
      ['{ a: pools { id } a: pools { feeTier } }'],
      ['{ __proto__: pools { id } }'],
      ['query t($size: Int!) { pools(first: $size) { id } }', { size: 'many' }],
      ['query a { pools { id } } query b { ticks { id } }'],
    ];
    for (const [query, variables] of cases) assert.equal(directExecute(schema, parse(query), variables), undefined, query);
  });
});
