// The verification API without a chain: request checking and bounds, the
// job life cycle through both status forms, and the compiler's time limit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { createHandler } from '../src/http-api.mjs';
import { Verifications } from '../src/verifications.mjs';
import { Compiler } from '../src/compiler.mjs';
import { mainContractName, withoutMetadata } from '../src/bytecode.mjs';

const ADDRESS = '0x00000000000000000000000000000000000000aa';
const SUBMIT_PATH = `/api/v2/smart-contracts/${ADDRESS}/verification/via/flattened-code`;
const goodBody = {
  autodetect_constructor_args: false,
  compiler_version: 'v0.8.27+commit.40a35a09',
  constructor_args: 'ab01',
  evm_version: 'london',
  is_optimization_enabled: true,
  is_yul_contract: false,
  optimization_runs: 200,
  source_code: 'contract A {}',
};

/** A server around the handler; `outcomes` are the results verify() hands out, in order. */
async function startApi({ outcomes = [], busy = () => false, maxBodyBytes } = {}) {
  const seen = [];
  const pending = [];
  const verify = (submission) => {
    seen.push(submission);
    const outcome = outcomes.shift();
    if (outcome instanceof Error) return Promise.reject(outcome);
    return new Promise((resolve) => pending.push(() => resolve(outcome)));
  };
  const server = http.createServer(createHandler({ verifications: new Verifications(), verify, busy, maxBodyBytes }));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}`;
  const call = async (path, { method = 'GET', body, type = 'application/json' } = {}) => {
    const res = await fetch(base + path, { method, body, headers: body === undefined ? {} : { 'content-type': type } });
    const text = await res.text();
    return { status: res.status, body: text ? JSON.parse(text) : null, headers: res.headers };
  };
  const settleNext = () => new Promise((resolve) => setImmediate(() => (pending.shift()(), setImmediate(resolve))));
  return { call, seen, settleNext, close: () => server.close() };
}

const post = (body, extra) => ({ method: 'POST', body: typeof body === 'string' ? body : JSON.stringify(body), ...extra });
const status = (api, guid) => api.call(`/api?module=contract&action=checkverifystatus&guid=${guid}`);

test('bad requests get a clear status and message, and never reach verification', async () => {
  const api = await startApi({ maxBodyBytes: 4096 });
  const cases = [
    { what: 'not JSON', req: post('{"source_code":'), expected: [400, 'Invalid JSON'] },
    { what: 'wrong content type', req: post(goodBody, { type: 'text/plain' }), expected: [415, 'Content-Type must be application/json'] },
    { what: 'a JSON array', req: post([goodBody]), expected: [422, 'Request body must be a JSON object'] },
    { what: 'too large', req: post({ ...goodBody, source_code: 'x'.repeat(5000) }), expected: [413, 'Request body too large'] },
    { what: 'no source', req: post({ ...goodBody, source_code: '  ' }), expected: [422, 'source_code is required'] },
    { what: 'bad compiler', req: post({ ...goodBody, compiler_version: '0.8.27; rm -rf /' }), expected: [422, 'Invalid compiler_version'] },
    { what: 'bad evm version', req: post({ ...goodBody, evm_version: '../london' }), expected: [422, 'Invalid evm_version'] },
    { what: 'negative runs', req: post({ ...goodBody, optimization_runs: -1 }), expected: [422, 'Invalid optimization_runs'] },
    { what: 'fractional runs', req: post({ ...goodBody, optimization_runs: 2.5 }), expected: [422, 'Invalid optimization_runs'] },
    { what: 'optimisation flag as text', req: post({ ...goodBody, is_optimization_enabled: 'yes' }), expected: [422, 'is_optimization_enabled must be true or false'] },
    { what: 'yul', req: post({ ...goodBody, is_yul_contract: true }), expected: [422, 'Yul contracts are not supported'] },
    { what: 'odd hex arguments', req: post({ ...goodBody, constructor_args: 'abc' }), expected: [422, 'Invalid constructor_args'] },
    { what: 'arguments not hex', req: post({ ...goodBody, constructor_args: 'zz' }), expected: [422, 'Invalid constructor_args'] },
    { what: 'bad address', path: '/api/v2/smart-contracts/0x1234/verification/via/flattened-code', req: post(goodBody), expected: [422, 'Invalid contract address'] },
    { what: 'bad escape', path: '/api/v2/smart-contracts/%E0%A4%A/verification/via/flattened-code', req: post(goodBody), expected: [400, 'Invalid path'] },
    { what: 'GET on the submission path', req: {}, expected: [405, 'Method not allowed'] },
    { what: 'unknown path', path: '/api/v2/other', req: {}, expected: [404, 'Not found'] },
    { what: 'never submitted', path: `/api/v2/smart-contracts/${ADDRESS}`, req: {}, expected: [404, 'Not found'] },
  ];
  for (const c of cases) {
    const res = await api.call(c.path ?? SUBMIT_PATH, c.req);
    assert.deepEqual([res.status, res.body?.message], c.expected, c.what);
  }
  assert.deepEqual((await status(api, 'nope')).body, { status: '0', message: 'NOTOK', result: 'Unknown UID' });
  assert.deepEqual((await api.call('/api?module=account&action=balance')).body, { status: '0', message: 'NOTOK', result: 'Unknown module or action' });
  assert.equal(api.seen.length, 0);
  api.close();
});

test('a submission is pending, then verified or failed, in both status forms; a failure never undoes a verification', async () => {
  const api = await startApi({
    outcomes: [{ verified: true, contractName: 'A', constructorArgs: 'ab01' }, { verified: false, reason: 'Deployed bytecode does not match the compiled source' }, new Error('node went away')],
  });
  const first = await api.call(SUBMIT_PATH, post({ ...goodBody, autodetect_constructor_args: true, constructor_args: '', optimization_runs: '200' }));
  assert.equal(first.status, 200);
  assert.equal(first.body.message, 'Smart-contract verification started');
  assert.match(first.body.guid, /^[0-9a-f]{32}$/);
  assert.equal(first.headers.get('access-control-allow-origin'), '*');
  assert.deepEqual(api.seen[0], {
    address: ADDRESS, source: 'contract A {}', compilerVersion: 'v0.8.27+commit.40a35a09', evmVersion: 'london',
    optimize: true, runs: 200, constructorArgs: null,
  });
  assert.deepEqual((await status(api, first.body.guid)).body, { status: '0', message: 'NOTOK', result: 'Pending in queue' });
  await api.settleNext();
  assert.deepEqual((await status(api, first.body.guid)).body, { status: '1', message: 'OK', result: 'Pass - Verified' });

  const second = await api.call(SUBMIT_PATH, post({ ...goodBody, constructor_args: '0xAB01' }));
  assert.equal(api.seen[1].constructorArgs, 'ab01');
  await api.settleNext();
  assert.deepEqual((await status(api, second.body.guid)).body, {
    status: '0', message: 'NOTOK', result: 'Fail - Unable to verify: Deployed bytecode does not match the compiled source',
  });
  const third = await api.call(SUBMIT_PATH, post(goodBody));
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual((await status(api, third.body.guid)).body.result, 'Fail - Unable to verify: node went away');

  const record = await api.call(`/api/v2/smart-contracts/${ADDRESS.toUpperCase().replace('0X', '0x')}`);
  assert.equal(record.status, 200);
  assert.deepEqual(
    [record.body.is_verified, record.body.is_fully_verified, record.body.name, record.body.constructor_args, record.body.optimization_runs],
    [true, true, 'A', 'ab01', 200],
  );
  api.close();
});

test('preflight and back-pressure', async () => {
  const api = await startApi({ busy: () => true });
  const preflight = await api.call(SUBMIT_PATH, { method: 'OPTIONS' });
  assert.equal(preflight.status, 204);
  assert.equal(preflight.headers.get('access-control-allow-headers'), 'content-type');
  assert.equal(preflight.headers.get('access-control-allow-methods'), 'GET, POST, OPTIONS');
  const busy = await api.call(SUBMIT_PATH, post(goodBody));
  assert.deepEqual([busy.status, busy.body.message], [503, 'Too many verifications in progress']);
  api.close();
});

test('metadata trailer and main contract name', () => {
  // 0x6080 + code + CBOR block of 3 bytes + its length 0x0003.
  assert.equal(withoutMetadata('0x60806040a1b2c30003'), '60806040');
  assert.equal(withoutMetadata('0x6080ffff'), '6080ffff', 'a length beyond the code leaves it whole');
  assert.equal(mainContractName('interface I {}\nabstract contract B {}\ncontract Main is B {}\n'), 'Main');
  assert.equal(mainContractName('library L {}'), null);
});

test('a compilation over the time limit is stopped and the next one runs', async () => {
  const compiler = new Compiler({ timeoutMs: 120_000 });
  const input = (body) => ({
    language: 'Solidity',
    sources: { 'A.sol': { content: `pragma solidity ^0.8.0; contract A { ${body} }` } },
    settings: { outputSelection: { '*': { '*': ['evm.deployedBytecode.object'] } } },
  });
  assert.equal(await compiler.version(), 'v0.8.27+commit.40a35a09');
  compiler.timeoutMs = 1;
  await assert.rejects(compiler.compile(input('uint x;')), { message: 'Compilation took longer than 0.001 s' });
  compiler.timeoutMs = 120_000;
  const output = await compiler.compile(input('uint y;'));
  assert.match(output.contracts['A.sol'].A.evm.deployedBytecode.object, /^6080/);
  await compiler.close();
});
