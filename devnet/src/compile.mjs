// Compiles our own contracts with the pinned solc. The output is cached
// under .state/ by a hash of the sources and settings, so only the first
// start after a change pays for the compiler.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { contractsDir, stateDir } from './paths.mjs';

const SOLC_VERSION = '0.8.27';
// The compiler's default target emits opcodes not every chain accepts.
const SETTINGS = {
  evmVersion: 'shanghai',
  optimizer: { enabled: true, runs: 200 },
  outputSelection: { '*': { '*': ['abi', 'evm.bytecode.object', 'evm.deployedBytecode.object'] } },
};

export function readSources(dir = contractsDir) {
  const sources = {};
  for (const name of fs.readdirSync(dir).filter((n) => n.endsWith('.sol')).sort()) {
    sources[name] = { content: fs.readFileSync(path.join(dir, name), 'utf8') };
  }
  return sources;
}

export function cacheKey(sources) {
  return createHash('sha256').update(JSON.stringify({ SOLC_VERSION, SETTINGS, sources })).digest('hex').slice(0, 24);
}

function runSolc(sources) {
  const solc = createRequire(import.meta.url)('solc');
  if (!solc.version().startsWith(SOLC_VERSION)) {
    throw new Error(`solc ${SOLC_VERSION} expected, found ${solc.version()}`);
  }
  const input = { language: 'Solidity', sources, settings: SETTINGS };
  const output = JSON.parse(solc.compile(JSON.stringify(input)));
  const errors = (output.errors ?? []).filter((e) => e.severity === 'error');
  if (errors.length) throw new Error(`solc failed:\n${errors.map((e) => e.formattedMessage).join('\n')}`);
  const contracts = {};
  for (const file of Object.values(output.contracts ?? {})) {
    for (const [name, c] of Object.entries(file)) {
      if (!c.evm.bytecode.object) continue; // interfaces and abstract contracts
      contracts[name] = {
        abi: c.abi,
        bytecode: `0x${c.evm.bytecode.object}`,
        deployedBytecode: `0x${c.evm.deployedBytecode.object}`,
      };
    }
  }
  return contracts;
}

/** Compiled contracts by name: { abi, bytecode, deployedBytecode }. */
export function compileContracts({ dir = contractsDir, cacheDir = path.join(stateDir, 'solc') } = {}) {
  const sources = readSources(dir);
  const file = path.join(cacheDir, `${cacheKey(sources)}.json`);
  if (fs.existsSync(file)) return JSON.parse(fs.readFileSync(file, 'utf8'));
  const contracts = runSolc(sources);
  fs.mkdirSync(cacheDir, { recursive: true });
  // Write then rename, so a concurrent start never reads half a file.
  const tmp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(tmp, JSON.stringify(contracts));
  fs.renameSync(tmp, file);
  // Outputs of earlier sources are never read again.
  for (const name of fs.readdirSync(cacheDir)) {
    if (name.endsWith('.json') && path.join(cacheDir, name) !== file) fs.rmSync(path.join(cacheDir, name), { force: true });
  }
  return contracts;
}
