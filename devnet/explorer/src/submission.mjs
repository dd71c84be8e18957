// Reads a flattened-source verification request into a checked submission.
// Everything here comes from the network: each field is checked for type
// and size before anything else looks at it.

export const MAX_SOURCE_CHARS = 1_000_000;
const ADDRESS = /^0x[0-9a-fA-F]{40}$/;
const COMPILER_VERSION = /^v\d{1,3}\.\d{1,3}\.\d{1,3}\+commit\.[0-9a-f]{8}$/;
const EVM_VERSION = /^[a-z]{1,20}$/;
const HEX = /^(0x)?([0-9a-fA-F]{2})*$/;

export class SubmissionError extends Error {}

const fail = (message) => {
  throw new SubmissionError(message);
};

export function parseAddress(text) {
  if (typeof text !== 'string' || !ADDRESS.test(text)) fail('Invalid contract address');
  return text.toLowerCase();
}

/**
 * { address, source, compilerVersion, evmVersion, optimize, runs,
 * constructorArgs } — constructorArgs is lower-case hex without "0x", or
 * null when the caller asked for them to be read from the deployment.
 */
export function parseFlattenedSubmission(addressText, body) {
  const address = parseAddress(addressText);
  if (body === null || typeof body !== 'object' || Array.isArray(body)) fail('Request body must be a JSON object');
  const {
    source_code: source,
    compiler_version: compilerVersion,
    evm_version: evmVersion = 'default',
    is_optimization_enabled: optimize = false,
    optimization_runs: runs = 200,
    is_yul_contract: yul = false,
    autodetect_constructor_args: autodetect = false,
    constructor_args: args = '',
  } = body;
  if (typeof source !== 'string' || source.trim() === '') fail('source_code is required');
  if (source.length > MAX_SOURCE_CHARS) fail(`source_code is longer than ${MAX_SOURCE_CHARS} characters`);
  if (typeof compilerVersion !== 'string' || !COMPILER_VERSION.test(compilerVersion)) fail('Invalid compiler_version');
  if (typeof evmVersion !== 'string' || !EVM_VERSION.test(evmVersion)) fail('Invalid evm_version');
  if (typeof optimize !== 'boolean') fail('is_optimization_enabled must be true or false');
  const runCount = typeof runs === 'string' && /^\d{1,10}$/.test(runs) ? Number(runs) : runs;
  if (!Number.isSafeInteger(runCount) || runCount < 0 || runCount > 2 ** 32 - 1) fail('Invalid optimization_runs');
  if (typeof yul !== 'boolean') fail('is_yul_contract must be true or false');
  if (yul) fail('Yul contracts are not supported');
  if (typeof autodetect !== 'boolean') fail('autodetect_constructor_args must be true or false');
  if (args !== null && (typeof args !== 'string' || args.length > MAX_SOURCE_CHARS || !HEX.test(args))) fail('Invalid constructor_args');
  const constructorArgs = autodetect ? null : (args ?? '').replace(/^0x/, '').toLowerCase();
  return { address, source, compilerVersion, evmVersion, optimize, runs: runCount, constructorArgs };
}
