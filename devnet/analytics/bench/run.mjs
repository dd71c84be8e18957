// Answer times of the service for the requests the info pages send (the
// overview with its top-50 lists, a token page, a pool page, a search, the
// pair statistics), taken from the front end's own data actions. Each
// distinct request is sent many times over loopback HTTP. Printed per
// request: the client's median and 95th percentile for the same text again
// (what a returning page meets: the service may repeat a kept answer), for
// the same text with the answer worked out again (as after new data: the
// parsed query is kept), and for a text no cache holds; then the service's
// own wall and processor time of the last (its server-timing header).
//   DEVNET_ANALYTICS_URL=http://127.0.0.1:PORT DEVNET_SETTINGS=FILE node bench/run.mjs [runs]
// scripts/bench.sh starts a devnet with the service and days of past trading.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parse } from 'graphql';
import { PATHS, serviceEndpoints } from '../src/paths.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const base = process.env.DEVNET_ANALYTICS_URL;
const settingsFile = process.env.DEVNET_SETTINGS;
if (!base || !settingsFile) throw new Error('set DEVNET_ANALYTICS_URL and DEVNET_SETTINGS (scripts/bench.sh starts a devnet with the service)');
const runs = Number(process.argv[2] ?? 30);
if (!Number.isInteger(runs) || runs < 3) throw new Error(`runs must be a whole number of at least 3, got ${process.argv[2]}`);
const GOAL_MS = 20;

/** The pages' actions are TypeScript in the front end; bundled here with the front end's own bundler. */
async function loadRecorder() {
  const web = path.resolve(here, '../../../web');
  const esbuild = createRequire(path.join(web, 'package.json'))('esbuild');
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'analytics-bench-')), 'pageRequests.mjs');
  try {
    await esbuild.build({ entryPoints: [path.join(here, 'pageRequests.ts')], bundle: true, platform: 'node', format: 'esm', target: 'node20', outfile: out, logLevel: 'error' });
    return await import(pathToFileURL(out).href);
  } finally {
    fs.rmSync(path.dirname(out), { recursive: true, force: true });
  }
}

/** The root fields of a GraphQL request and the past blocks it reads (by number). */
function rootFields(query) {
  const fields = [];
  for (const definition of parse(query).definitions) {
    for (const selection of definition.selectionSet?.selections ?? []) {
      const block = selection.arguments?.find((a) => a.name.value === 'block')?.value.fields?.find((f) => f.name.value === 'number')?.value.value;
      fields.push({ name: selection.name.value, block: block === undefined ? undefined : Number(block) });
    }
  }
  return fields;
}

/** How long ago each past block was, in days ("1d", "1w"), from the blocks the service indexed. */
async function blockAges(numbers) {
  if (numbers.length === 0) return new Map();
  const query = `{ blocks(first: 1000, where: { number_in: [${numbers.join(',')}] }) { number timestamp } }`;
  const res = await fetch(base + PATHS.blocks, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query }) });
  const now = Date.now() / 1000;
  const days = (b) => Math.round((now - Number(b.timestamp)) / 86_400);
  return new Map((await res.json()).data.blocks.map((b) => [Number(b.number), days(b) % 7 === 0 && days(b) > 0 ? `${days(b) / 7}w` : `${days(b)}d`]));
}

/** A short name of a request: its page, then the root fields (×n for aliases of one field) and the ages of the past blocks it reads, or its path. */
function describe({ page, url, method, body }, ages) {
  if (method !== 'POST') {
    const { pathname, searchParams } = new URL(url);
    const q = searchParams.get('q');
    return `${page}: GET ${pathname.split('/').slice(0, 4).join('/')}${q === null ? '' : `?q=${q.length > 12 ? `${q.slice(0, 10)}…` : q}`}`;
  }
  const fields = rootFields(JSON.parse(body).query);
  const counts = new Map();
  for (const { name } of fields) counts.set(name, (counts.get(name) ?? 0) + 1);
  const names = [...counts].map(([name, n]) => (n > 1 ? `${name}×${n}` : name)).join('+');
  const past = [...new Set(fields.flatMap((f) => (f.block === undefined ? [] : [ages.get(f.block) ?? `#${f.block}`])))];
  return `${page}: ${names}${past.length ? ` @${past.join('/')}` : ''}`;
}

const settings = JSON.parse(fs.readFileSync(settingsFile, 'utf8'));
// The service under test may be another than the one the settings name (a copy started beside the devnet's).
settings.services = { ...settings.services, ...serviceEndpoints(base) };
const { recordPageRequests } = await loadRecorder();
const recorded = await recordPageRequests(settings);
// The recorded requests, for replaying them elsewhere (a profile of the service without HTTP).
if (process.env.BENCH_REQUESTS_OUT) fs.writeFileSync(process.env.BENCH_REQUESTS_OUT, JSON.stringify(recorded));

// One entry per distinct request; the first page that sent it names it.
const pastBlocks = recorded.flatMap((r) => (r.method === 'POST' ? rootFields(JSON.parse(r.body).query).flatMap((f) => (f.block === undefined ? [] : [f.block])) : []));
const ages = await blockAges([...new Set(pastBlocks)]);
const distinct = new Map();
for (const request of recorded) {
  const key = `${request.method} ${request.url}\n${request.body ?? ''}`;
  if (!distinct.has(key)) distinct.set(key, { ...request, name: describe(request, ages) });
}
const names = new Map();
for (const entry of distinct.values()) {
  const n = (names.get(entry.name) ?? 0) + 1;
  names.set(entry.name, n);
  if (n > 1) entry.name += ` #${n}`;
}

/** A GraphQL text that neither the parsed-document cache nor the answer cache has seen (a trailing comment). */
const unseenText = (body) => {
  const parsed = JSON.parse(body);
  return JSON.stringify({ ...parsed, query: `${parsed.query}\n# ${Math.random()}` });
};

async function timeOnce({ url, method, body, name }, headers = {}) {
  const t0 = performance.now();
  const res = await fetch(url, method === 'POST' ? { method, headers: { 'content-type': 'application/json', ...headers }, body } : {});
  const text = await res.text();
  const client = performance.now() - t0;
  if (res.status !== 200 || (method === 'POST' && text.includes('"errors"'))) throw new Error(`${name}: ${res.status} ${text.slice(0, 300)}`);
  const timing = res.headers.get('server-timing') ?? '';
  return { client, server: Number(/exec;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN), cpu: Number(/cpu;dur=([\d.]+)/.exec(timing)?.[1] ?? NaN), bytes: Buffer.byteLength(text) };
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
};
const ms = (v) => (Number.isFinite(v) ? v.toFixed(2) : '-');

const columns = [
  ['request', 52],
  ['again med', 10],
  ['again p95', 10],
  ['fresh med', 10],
  ['fresh p95', 10],
  ['fresh cpu', 10],
  ['new med', 9],
  ['new p95', 9],
  ['svc med', 9],
  ['svc p95', 9],
  ['svc cpu', 9],
  ['bytes', 8],
];
const row = (cells) => cells.map((c, i) => (i === 0 ? String(c).padEnd(columns[i][1]) : String(c).padStart(columns[i][1]))).join(' ');

console.log(`analytics bench: ${distinct.size} distinct requests of the info pages (${recorded.length} sent by one visit of each page), ${runs} runs each`);
console.log('again = the same text repeated; fresh = the same text with "cache-control: no-cache" (the answer worked out again, as after new data);');
console.log('new = a text no cache holds (parsed again; of a known shape, as each minute\'s new look-ups are, so only its values are checked);');
console.log('cpu = the service\'s own processor time; svc = its own handling of the new texts (wall, processor); all in ms');
console.log(row(columns.map(([name]) => name)));
const worst = { again: 0, fresh: 0, unseen: 0, service: 0, cpu: 0 };
for (const entry of distinct.values()) {
  const again = [];
  const answered = [];
  const uncached = [];
  for (let i = 0; i < runs; i++) again.push(await timeOnce(entry));
  for (let i = 0; i < runs; i++) answered.push(await timeOnce(entry, { 'cache-control': 'no-cache' }));
  for (let i = 0; i < runs; i++) uncached.push(await timeOnce(entry.method === 'POST' ? { ...entry, body: unseenText(entry.body) } : entry));
  const med = (list, key) => percentile(list.map((r) => r[key]), 50);
  const p95 = (list, key) => percentile(list.map((r) => r[key]), 95);
  const worse = (key, value) => Number.isFinite(value) && (worst[key] = Math.max(worst[key], value));
  worse('again', med(again, 'client'));
  worse('fresh', med(answered, 'client'));
  worse('unseen', med(uncached, 'client'));
  worse('service', med(uncached, 'server'));
  worse('cpu', med(uncached, 'cpu'));
  console.log(row([entry.name.slice(0, 52), ms(med(again, 'client')), ms(p95(again, 'client')), ms(med(answered, 'client')), ms(p95(answered, 'client')), ms(med(answered, 'cpu')), ms(med(uncached, 'client')), ms(p95(uncached, 'client')), ms(med(uncached, 'server')), ms(p95(uncached, 'server')), ms(med(uncached, 'cpu')), again[0].bytes]));
}
const verdict = (v) => `${ms(v)}${v < GOAL_MS ? '' : ' (over the goal)'}`;
console.log(
  `slowest medians (goal: under ${GOAL_MS} ms): again ${verdict(worst.again)}, fresh ${verdict(worst.fresh)}, new ${verdict(worst.unseen)}, service ${verdict(worst.service)} wall / ${ms(worst.cpu)} processor; load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`,
);
