// The service's HTTP(S) front: GraphQL endpoints at the subgraph paths the
// site uses, and the pair-data paths. Every request is read with a size
// limit and answered as JSON; nothing a client sends reaches anything but
// the in-memory query engine.
import { execute, OverlappingFieldsCanBeMergedRule, parse, specifiedRules, validate } from 'graphql';
import { directExecute } from './directExecute.mjs';
import { checkLimits, MAX_BODY_BYTES } from './limits.mjs';
import { PATHS } from './paths.mjs';
import { literalsFit, literalTypes, queryShape } from './shape.mjs';
import { baseIsToken0, listPairs, pairRecord, pairsOfToken, searchPairs } from './pairstats.mjs';


const ADDRESS = /^0x[0-9a-f]{40}$/;
/** The public pair API answers at most this many addresses per request. */
const MAX_PAIR_ADDRESSES = 30;

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const declared = Number(req.headers['content-length'] ?? 0);
    if (declared > MAX_BODY_BYTES) return reject(new HttpError(413, 'request body too large'));
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new HttpError(413, 'request body too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

function send(res, status, body, extraHeaders = {}) {
  sendText(res, status, JSON.stringify(body), extraHeaders);
}

function sendText(res, status, text, extraHeaders = {}) {
  res.writeHead(status, {
    ...extraHeaders,
    'content-type': 'application/json; charset=utf-8',
    'content-length': Buffer.byteLength(text),
    // Public statistics for a page on another local origin; no credentials.
    'access-control-allow-origin': '*',
    'cache-control': 'no-store',
    'x-content-type-options': 'nosniff',
  });
  res.end(text);
}

/**
 * How long the service took over an answer, apart from transport, in wall
 * time and in processor time (the latter unaffected by other programs on the
 * machine); read by the benchmark.
 */
function serverTiming(started, cpu) {
  return { 'server-timing': `exec;dur=${(performance.now() - started).toFixed(3)}, cpu;dur=${(process.cpuUsage(cpu).user / 1000).toFixed(3)}` };
}

// The block look-ups send hundreds of aliases of one field with different
// arguments; this rule compares every pair of them (quadratic) only to
// refuse two selections under one response name, which the pages never send.
const RULES = specifiedRules.filter((rule) => rule !== OverlappingFieldsCanBeMergedRule);
const DOCUMENT_CACHE_SIZE = 256;
const SHAPE_CACHE_SIZE = 256;
const caches = new WeakMap();

/** A map that forgets its least recently used entry beyond `size`. */
function remember(map, key, value, size) {
  map.delete(key);
  map.set(key, value);
  if (map.size > size) map.delete(map.keys().next().value);
}

/**
 * The parsed and validated query: pages send the same few texts again and
 * again, so valid documents are kept per schema (least recently used out);
 * a new text of a shape found valid before has only its values checked.
 * Returns [document, errors or null].
 */
function parsedDocument(schema, query) {
  let cache = caches.get(schema);
  if (!cache) caches.set(schema, (cache = { documents: new Map(), shapes: new Map() }));
  const hit = cache.documents.get(query);
  if (hit) {
    remember(cache.documents, query, hit, DOCUMENT_CACHE_SIZE);
    return [hit, null];
  }
  let document;
  try {
    // Answers never report where in the text an error lies, so the parser need not note it for every node.
    document = parse(query, { maxTokens: 100_000, noLocation: true });
  } catch (err) {
    return [null, [err]];
  }
  // A known shape whose values all fit is valid as its first text was; anything else is checked in full.
  const shape = queryShape(document);
  const types = shape && cache.shapes.get(shape.key);
  if (!types || !literalsFit(shape.literals, types)) {
    const errors = validate(schema, document, RULES, { maxErrors: 20 });
    if (errors.length) return [null, errors];
    if (shape) remember(cache.shapes, shape.key, literalTypes(schema, document, shape.literals), SHAPE_CACHE_SIZE);
  }
  remember(cache.documents, query, document, DOCUMENT_CACHE_SIZE);
  return [document, null];
}

/**
 * Answers already given for the same request text while the indexed data
 * has not changed (the pages send the same queries on every visit), kept as
 * the text sent. Only complete answers are kept, and not very large ones.
 */
class AnswerCache {
  constructor(size = 128, maxBytes = 1 << 20) {
    this.size = size;
    this.maxBytes = maxBytes;
    this.entries = new Map();
  }

  get(key) {
    if (key === null || !this.entries.has(key)) return undefined;
    const hit = this.entries.get(key);
    this.entries.delete(key);
    this.entries.set(key, hit);
    return hit;
  }

  /** Keeps [status, text] of the answer [status, body]; returns [status, text]. */
  put(key, [status, answer]) {
    const result = [status, JSON.stringify(answer)];
    if (key !== null && status === 200 && !answer.errors && key.length + result[1].length <= this.maxBytes) {
      this.entries.set(key, result);
      if (this.entries.size > this.size) this.entries.delete(this.entries.keys().next().value);
    }
    return result;
  }
}

/** Runs one GraphQL request body against a schema; returns [status, answer]. */
export function runGraphQL(schema, bodyText) {
  let body;
  try {
    body = JSON.parse(bodyText);
  } catch {
    return [400, { errors: [{ message: 'The request body is not valid JSON' }] }];
  }
  if (!body || typeof body.query !== 'string') return [400, { errors: [{ message: 'The request needs a "query" text' }] }];
  const variables = body.variables && typeof body.variables === 'object' && !Array.isArray(body.variables) ? body.variables : undefined;
  const [document, invalid] = parsedDocument(schema, body.query);
  if (invalid) return [400, { errors: invalid.map((e) => ({ message: e.message })) }];
  const errors = checkLimits(document, variables);
  if (errors.length) return [400, { errors: errors.map((e) => ({ message: e.message })) }];
  const operationName = typeof body.operationName === 'string' ? body.operationName : undefined;
  const direct = directExecute(schema, document, variables, operationName);
  const result = direct === undefined ? execute({ schema, document, variableValues: variables, operationName }) : { data: direct };
  return [200, { data: result.data ?? null, ...(result.errors ? { errors: result.errors.map((e) => ({ message: e.message, path: e.path })) } : {}) }];
}

/**
 * @param {{ schemas: Record<string, import('graphql').GraphQLSchema>, state: () => { model, blocks, head }, supplyOf: (token: string) => Promise<bigint | undefined>,
 *   versionOf?: (graph: string) => string }} deps  versionOf: a text that changes whenever a graph's answers may change
 */
export function createHandler({ schemas, state, supplyOf, versionOf }) {
  const answers = new AnswerCache();
  const graphPaths = new Map([
    [PATHS.exchange, 'exchange'],
    [PATHS.classicV2, 'classicV2'],
    [PATHS.classicV1, 'classicV1'],
    [PATHS.blocks, 'blocks'],
  ]);

  const records = async (pairs, origin) => {
    const { model, blocks } = state();
    const now = Math.floor(Date.now() / 1000);
    const out = [];
    for (const pair of pairs) {
      const supply = await supplyOf(baseIsToken0(model.config, pair) ? pair.token0 : pair.token1);
      out.push(pairRecord(model, blocks, pair, { now, origin, supply }));
    }
    return out;
  };

  return async (req, res) => {
    try {
      let url;
      try {
        url = new URL(req.url ?? '/', 'http://127.0.0.1');
      } catch {
        throw new HttpError(400, 'bad request path');
      }
      const origin = `${req.socket.encrypted ? 'https' : 'http'}://${req.headers.host ?? '127.0.0.1'}`;
      if (req.method === 'OPTIONS') {
        res.writeHead(204, {
          'access-control-allow-origin': '*',
          'access-control-allow-methods': 'GET, POST, OPTIONS',
          'access-control-allow-headers': 'content-type',
          'access-control-max-age': '600',
        });
        return res.end();
      }
      const path = url.pathname.replace(/\/+$/, '') || '/';
      const graph = graphPaths.get(path);
      if (graph) {
        if (req.method !== 'POST') throw new HttpError(405, 'GraphQL queries are sent with POST');
        const text = await readBody(req);
        const started = performance.now();
        const cpu = process.cpuUsage();
        // `_meta` tells the head, which moves without the data changing; a client that asks
        // for no cache gets the answer worked out again (as after new data).
        const reuse = versionOf && !text.includes('_meta') && !/no-cache/i.test(req.headers['cache-control'] ?? '');
        const key = reuse ? `${graph}\n${versionOf(graph)}\n${text}` : null;
        const [status, answer] = answers.get(key) ?? answers.put(key, runGraphQL(schemas[graph], text));
        return sendText(res, status, answer, serverTiming(started, cpu));
      }
      if (req.method !== 'GET') throw new HttpError(405, 'only GET is answered here');
      if (path === '/health') return send(res, 200, { head: state().head });
      const getStarted = performance.now();
      const getCpu = process.cpuUsage();
      const reply = (body) => sendText(res, 200, JSON.stringify(body), serverTiming(getStarted, getCpu));
      if (path === PATHS.search) {
        const q = url.searchParams.get('q') ?? '';
        if (q.length > 200) throw new HttpError(400, 'search text too long');
        return reply({ schemaVersion: '1.0.0', pairs: await records(searchPairs(state().model, q), origin) });
      }
      if (path.startsWith(PATHS.pairs) || path.startsWith(PATHS.tokenPairs)) {
        const tokenPath = path.startsWith(PATHS.tokenPairs);
        let list;
        try {
          list = decodeURIComponent(path.slice((tokenPath ? PATHS.tokenPairs : PATHS.pairs).length)).toLowerCase().split(',');
        } catch {
          throw new HttpError(400, 'bad address list');
        }
        if (list.length > MAX_PAIR_ADDRESSES || !list.every((a) => ADDRESS.test(a))) throw new HttpError(400, 'expected one or more addresses separated by commas');
        const { model } = state();
        if (tokenPath) return reply(await records(list.flatMap((t) => pairsOfToken(model, t)), origin));
        const wanted = new Set(list);
        const found = await records(listPairs(model).filter((p) => wanted.has(p.address)), origin);
        return reply({ schemaVersion: '1.0.0', pairs: found.length ? found : null, pair: found[0] ?? null });
      }
      throw new HttpError(404, 'not found');
    } catch (err) {
      if (res.headersSent) return res.destroy();
      const status = err instanceof HttpError ? err.status : 500;
      send(res, status, { error: status === 500 ? 'internal error' : err.message });
      if (status === 500) console.error(`analytics: ${err.stack ?? err}`);
    }
  };
}
