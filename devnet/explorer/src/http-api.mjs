// The explorer's verification API as plain request handling: the flattened-
// source submission, its status by guid (module/action form) and the
// contract record by address. Input is hostile: bodies are bounded, fields
// checked, and no error leaves the handler unanswered.
import { SubmissionError, parseAddress, parseFlattenedSubmission } from './submission.mjs';
import { STATUS_TEXT } from './verifications.mjs';

export const MAX_BODY_BYTES = 2 * 1024 * 1024;
const SUBMIT = /^\/api\/v2\/smart-contracts\/([^/]+)\/verification\/via\/flattened-code\/?$/;
const CONTRACT = /^\/api\/v2\/smart-contracts\/([^/]+)\/?$/;

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function reply(res, status, body) {
  if (res.headersSent) return;
  const text = JSON.stringify(body);
  res.writeHead(status, {
    'content-type': 'application/json; charset=utf-8',
    'content-length': Buffer.byteLength(text),
    // The wizard calls from the site's own origin.
    'access-control-allow-origin': '*',
    'x-content-type-options': 'nosniff',
    'cache-control': 'no-store',
  });
  res.end(text);
}

function readJsonBody(req, limit) {
  if (!/^application\/json\b/i.test(req.headers['content-type'] ?? '')) {
    return Promise.reject(new HttpError(415, 'Content-Type must be application/json'));
  }
  if (Number(req.headers['content-length'] ?? 0) > limit) return Promise.reject(new HttpError(413, 'Request body too large'));
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      // Past the limit the rest is read and dropped (the server's request
      // timeout bounds how long), so the 413 still reaches the client.
      if (size > limit) {
        chunks.length = 0;
        reject(new HttpError(413, 'Request body too large'));
      } else chunks.push(chunk);
    });
    req.on('error', reject);
    req.on('end', () => {
      if (size > limit) return;
      try {
        resolve(JSON.parse(Buffer.concat(chunks).toString('utf8')));
      } catch {
        reject(new HttpError(400, 'Invalid JSON'));
      }
    });
  });
}

function contractRecord(verifications, address) {
  const record = verifications.verifiedContract(address);
  if (record) {
    return {
      address,
      is_verified: true,
      is_fully_verified: true,
      verification_status: STATUS_TEXT.verified,
      name: record.contractName,
      compiler_version: record.compilerVersion,
      evm_version: record.evmVersion,
      optimization_enabled: record.optimize,
      optimization_runs: record.runs,
      constructor_args: record.constructorArgs,
      source_code: record.source,
    };
  }
  const job = verifications.latestJob(address);
  if (!job) throw new HttpError(404, 'Not found');
  return { address, is_verified: false, is_fully_verified: false, verification_status: STATUS_TEXT[job.status], reason: job.reason };
}

function checkStatus(verifications, query) {
  if (query.get('module') !== 'contract' || query.get('action') !== 'checkverifystatus') {
    return { status: '0', message: 'NOTOK', result: 'Unknown module or action' };
  }
  const job = verifications.job(query.get('guid') ?? '');
  if (!job) return { status: '0', message: 'NOTOK', result: 'Unknown UID' };
  const text = STATUS_TEXT[job.status];
  if (job.status === 'verified') return { status: '1', message: 'OK', result: text };
  return { status: '0', message: 'NOTOK', result: job.reason ? `${text}: ${job.reason}` : text };
}

/**
 * (req, res) handler. `verify(submission)` resolves to { verified, reason? };
 * `busy()` tells when no further verification can be queued.
 */
export function createHandler({ verifications, verify, busy = () => false, maxBodyBytes = MAX_BODY_BYTES, log = () => {} }) {
  async function route(req, res) {
    const url = new URL(req.url ?? '/', 'http://explorer.invalid');
    if (req.method === 'OPTIONS') {
      res.writeHead(204, {
        'access-control-allow-origin': '*',
        'access-control-allow-methods': 'GET, POST, OPTIONS',
        'access-control-allow-headers': 'content-type',
        'access-control-max-age': '600',
      });
      return res.end();
    }
    const submit = SUBMIT.exec(url.pathname);
    if (submit) {
      if (req.method !== 'POST') throw new HttpError(405, 'Method not allowed');
      const body = await readJsonBody(req, maxBodyBytes);
      const submission = parseFlattenedSubmission(decodeURIComponent(submit[1]), body);
      if (busy()) throw new HttpError(503, 'Too many verifications in progress');
      const job = verifications.start(submission);
      verify(submission)
        .catch((err) => ({ verified: false, reason: String(err?.message ?? err) }))
        .then((result) => {
          verifications.settle(job, result);
          log(`${submission.address}: ${result.verified ? 'verified' : `failed (${result.reason})`}`);
        });
      return reply(res, 200, { message: 'Smart-contract verification started', guid: job.guid });
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') throw new HttpError(405, 'Method not allowed');
    const contract = CONTRACT.exec(url.pathname);
    if (contract) return reply(res, 200, contractRecord(verifications, parseAddress(decodeURIComponent(contract[1]))));
    if (url.pathname === '/api' || url.pathname === '/api/') return reply(res, 200, checkStatus(verifications, url.searchParams));
    throw new HttpError(404, 'Not found');
  }

  return (req, res) => {
    route(req, res).catch((err) => {
      if (err instanceof HttpError) return reply(res, err.status, { message: err.message });
      if (err instanceof SubmissionError) return reply(res, 422, { message: err.message });
      if (err instanceof URIError) return reply(res, 400, { message: 'Invalid path' });
      log(`internal error: ${err?.stack ?? err}`);
      return reply(res, 500, { message: 'Internal error' });
    });
  };
}
