// Answer times of the service for the info pages' queries over the top 50
// tokens and pools (what a visit of the overview and a detail page sends),
// measured over HTTP from this process. Prints median and 95th percentile,
// the service's own time (wall and processor), and the first, uncached run:
// the service repeats an answer while its data is unchanged.
//   DEVNET_ANALYTICS_URL=http://127.0.0.1:PORT node scripts/bench.mjs [runs]
import { PATHS } from '../src/paths.mjs';

const base = process.env.DEVNET_ANALYTICS_URL;
if (!base) throw new Error('set DEVNET_ANALYTICS_URL (scripts/bench.sh starts a devnet with the service)');
const runs = Number(process.argv[2] ?? 30);

async function post(path, query) {
  const res = await fetch(base + path, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query }) });
  const body = await res.json();
  if (body.errors) throw new Error(`${query.slice(0, 80)}: ${JSON.stringify(body.errors)}`);
  return body.data;
}

const now = Math.floor(Date.now() / 1000);
const minute = (t) => t - (t % 60);
const deltas = { d1: minute(now - 86_400), d2: minute(now - 2 * 86_400), w1: minute(now - 7 * 86_400), w2: minute(now - 14 * 86_400) };
const blockQuery = (ts) => `{ ${ts.map((t) => `t${t}: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: ${t}, timestamp_lt: ${t + 600} }) { number }`).join(' ')} }`;
const found = await post(PATHS.blocks, blockQuery(Object.values(deltas)));
const blockOf = Object.fromEntries(Object.entries(deltas).map(([k, t]) => [k, Number(found[`t${t}`][0]?.number ?? 0)]));
const at = (b) => (b ? `, block: { number: ${b} }` : '');

const topPools = (await post(PATHS.exchange, '{ pools(first: 50, orderBy: totalValueLockedUSD, orderDirection: desc) { id } }')).pools.map((p) => p.id);
const topTokens = (await post(PATHS.exchange, '{ tokens(first: 50, orderBy: totalValueLockedUSD, orderDirection: desc) { id } }')).tokens.map((t) => t.id);
const list = (ids) => ids.map((id) => `"${id}"`).join(',');
const pool = topPools[0];
const token = topTokens[0];
const tokenFields = 'id symbol name decimals derivedETH volumeUSD volume txCount totalValueLocked feesUSD totalValueLockedUSD';
const poolFields = `id feeTier liquidity sqrtPrice tick token0 { id symbol name decimals derivedETH } token1 { id symbol name decimals derivedETH }
  token0Price token1Price volumeUSD volumeToken0 volumeToken1 txCount totalValueLockedToken0 totalValueLockedToken1 totalValueLockedUSD feesUSD protocolFeesUSD`;
const event = 'timestamp transaction { id } token0 { id symbol } token1 { id symbol } origin amount0 amount1 amountUSD';
const tokenEvent = `timestamp transaction { id } pool { token0 { id symbol } token1 { id symbol } } origin amount0 amount1 amountUSD`;
const hourly = Array.from({ length: 168 }, (_, i) => minute(now - 7 * 86_400) + i * 3_600);

const queries = [
  ['protocol: factories now/1d/2d', PATHS.exchange, ['', blockOf.d1, blockOf.d2].map((b, i) => `f${i}: factories(first: 1${at(b)}) { txCount totalVolumeUSD totalFeesUSD totalValueLockedUSD totalProtocolFeesUSD }`).join(' ')],
  ['protocol chart', PATHS.exchange, 'velkorDayDatas(first: 1000, skip: 0, where: { date_gt: 1619170975 }, orderBy: date, orderDirection: asc) { id date volumeUSD tvlUSD }'],
  ['top pools (ids)', PATHS.exchange, 'pools(first: 50, orderBy: totalValueLockedUSD, orderDirection: desc) { id }'],
  ...['', blockOf.d1, blockOf.d2, blockOf.w1].map((b, i) => [`pool data x50 @${['now', '1d', '2d', '1w'][i]}`, PATHS.exchange, `pools(where: { id_in: [${list(topPools)}] }${at(b)}, orderBy: totalValueLockedUSD, orderDirection: desc) { ${poolFields} } bundles(where: { id: "1" }${at(b)}) { ethPriceUSD }`]),
  ['top tokens (ids)', PATHS.exchange, 'tokens(first: 50, orderBy: totalValueLockedUSD, orderDirection: desc) { id }'],
  ['native prices now/1d/2d/1w', PATHS.exchange, ['current', 'oneDay', 'twoDay', 'oneWeek'].map((name, i) => `${name}: bundles(first: 1${at([0, blockOf.d1, blockOf.d2, blockOf.w1][i])}) { ethPriceUSD }`).join(' ')],
  ...['', blockOf.d1, blockOf.d2, blockOf.w1].map((b, i) => [`token data x50 @${['now', '1d', '2d', '1w'][i]}`, PATHS.exchange, `tokens(where: { id_in: [${list(topTokens)}] }${at(b)}, orderBy: totalValueLockedUSD, orderDirection: desc) { ${tokenFields} }`]),
  ['protocol transactions (500)', PATHS.exchange, `transactions(first: 500, orderBy: timestamp, orderDirection: desc) { id timestamp mints { ${event} owner sender } swaps { ${event} } burns { ${event} owner } }`],
  ['pool transactions', PATHS.exchange, ['mints', 'swaps', 'burns'].map((e) => `${e}(first: 100, orderBy: timestamp, orderDirection: desc, where: { pool: "${pool}" }) { ${event} }`).join(' ')],
  ['token transactions (6 x 500)', PATHS.exchange, ['mints', 'swaps', 'burns'].flatMap((e) => [0, 1].map((s) => `${e}${s}: ${e}(first: 500, orderBy: timestamp, orderDirection: desc, where: { token${s}: "${token}" }) { ${tokenEvent} }`)).join(' ')],
  ['pools of a token', PATHS.exchange, `a: pools(first: 200, orderBy: totalValueLockedUSD, orderDirection: desc, where: { token0: "${token}" }) { id } b: pools(first: 200, orderBy: totalValueLockedUSD, orderDirection: desc, where: { token1: "${token}" }) { id }`],
  ['pool chart', PATHS.exchange, `poolDayDatas(first: 1000, skip: 0, where: { pool: "${pool}", date_gt: 1619170975 }, orderBy: date, orderDirection: asc) { date volumeUSD tvlUSD feesUSD protocolFeesUSD pool { feeTier } }`],
  ['token chart', PATHS.exchange, `tokenDayDatas(first: 1000, skip: 0, where: { token: "${token}", date_gt: 1619170975 }, orderBy: date, orderDirection: asc) { date volumeUSD totalValueLockedUSD }`],
  ['token candles (hourly)', PATHS.exchange, `tokenHourDatas(first: 100, skip: 0, where: { token: "${token}", periodStartUnix_gt: ${hourly[0]} }, orderBy: periodStartUnix, orderDirection: asc) { periodStartUnix high low open close }`],
  ['pool ticks', PATHS.exchange, `pool(id: "${pool}") { tick token0 { symbol id decimals } token1 { symbol id decimals } feeTier sqrtPrice liquidity } ticks(first: 1000, skip: 0, where: { poolAddress: "${pool}", tickIdx_lte: 887272, tickIdx_gte: -887272 }) { tickIdx liquidityGross liquidityNet price0 price1 }`],
  ['search "us"', PATHS.exchange, 'asSymbol: tokens(where: { symbol_contains: "US" }, orderBy: totalValueLockedUSD, orderDirection: desc) { id symbol name totalValueLockedUSD } asName: tokens(where: { name_contains: "US" }, orderBy: totalValueLockedUSD, orderDirection: desc) { id symbol name totalValueLockedUSD } asAddress: tokens(where: { id: "us" }) { id }'],
  ['blocks: 4 reference times', PATHS.blocks, blockQuery(Object.values(deltas)).slice(2, -2)],
  ['blocks: 168 hourly times', PATHS.blocks, blockQuery(hourly).slice(2, -2)],
];

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
console.log(`analytics bench: ${runs} runs per query, head blocks 1d=${blockOf.d1} 2d=${blockOf.d2} 1w=${blockOf.w1}; ${topPools.length} pools, ${topTokens.length} tokens`);
console.log('query'.padEnd(34), 'median ms'.padStart(10), 'p95 ms'.padStart(8), 'server ms'.padStart(10), 'cpu ms'.padStart(8), 'first ms'.padStart(9), 'first cpu'.padStart(10), 'uncached'.padStart(9), 'unc. cpu'.padStart(9), 'bytes'.padStart(8));
let worstFirst = 0;
let worstUncached = 0;
let worstUncachedCpu = 0;

/** Service wall and processor time of a request that neither cache holds (a new comment makes the text new). */
async function uncached(path, body, runs) {
  const wall = [];
  const cpu = [];
  for (let i = 0; i < runs; i++) {
    const res = await fetch(base + path, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query: `{ ${body} }\n# ${Math.random()}` }) });
    await res.text();
    const timing = res.headers.get('server-timing') ?? '';
    wall.push(Number(/exec;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN));
    cpu.push(Number(/cpu;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN));
  }
  wall.sort((a, b) => a - b);
  cpu.sort((a, b) => a - b);
  return [percentile(wall, 50), percentile(cpu, 50)];
}
let worst = 0;
let worstServer = 0;
let worstCpu = 0;
for (const [name, path, body] of queries) {
  const times = [];
  const server = [];
  const cpu = [];
  let bytes = 0;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    const res = await fetch(base + path, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query: `{ ${body} }` }) });
    const text = await res.text();
    times.push(performance.now() - t0);
    const timing = res.headers.get('server-timing') ?? '';
    server.push(Number(/exec;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN));
    cpu.push(Number(/cpu;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN));
    if (res.status !== 200 || text.includes('"errors"')) throw new Error(`${name}: ${text.slice(0, 300)}`);
    bytes = text.length;
  }
  times.sort((a, b) => a - b);
  const [firstServer, firstCpu] = [server[0], cpu[0]];
  worstFirst = Math.max(worstFirst, firstServer);
  server.sort((a, b) => a - b);
  cpu.sort((a, b) => a - b);
  worstCpu = Math.max(worstCpu, percentile(cpu, 50));
  const [uncachedWall, uncachedCpu] = await uncached(path, body, Math.max(5, Math.floor(runs / 3)));
  worstUncached = Math.max(worstUncached, uncachedWall);
  worstUncachedCpu = Math.max(worstUncachedCpu, uncachedCpu);
  const median = percentile(times, 50);
  worst = Math.max(worst, median);
  worstServer = Math.max(worstServer, percentile(server, 50));
  console.log(name.padEnd(34), median.toFixed(2).padStart(10), percentile(times, 95).toFixed(2).padStart(8), percentile(server, 50).toFixed(2).padStart(10), percentile(cpu, 50).toFixed(2).padStart(8), firstServer.toFixed(2).padStart(9), firstCpu.toFixed(2).padStart(10), uncachedWall.toFixed(2).padStart(9), uncachedCpu.toFixed(2).padStart(9), String(bytes).padStart(8));
}
console.log(`slowest median over HTTP: ${worst.toFixed(2)} ms; slowest median inside the service: ${worstServer.toFixed(2)} ms wall, ${worstCpu.toFixed(2)} ms processor (goal: under 20 ms); slowest first run inside the service: ${worstFirst.toFixed(2)} ms; slowest uncached median inside the service: ${worstUncached.toFixed(2)} ms wall, ${worstUncachedCpu.toFixed(2)} ms processor; load average ${(await import('node:os')).loadavg()[0].toFixed(1)}`);
