// Proves a verification request: the submitted source, compiled with the
// submitted settings by the submitted compiler, must give exactly the code
// deployed at the address (metadata hash included), and the deployment's
// creation input must be that contract's creation code followed by the
// constructor arguments.
import { mainContractName, withoutMetadata } from './bytecode.mjs';

export const FAILURES = Object.freeze({
  noCode: (address) => `No contract code at ${address}`,
  compilerMissing: (version) => `Compiler ${version} is not available`,
  noContract: 'No contract found in the source',
  compileFailed: (message) => `Compilation failed: ${message}`,
  metadataOnly: 'Bytecode matches only without its metadata hash: the source differs from the one deployed',
  noMatch: 'Deployed bytecode does not match the compiled source',
  noCreation: 'Creation transaction not found',
  creationMismatch: 'Creation code does not match the compiled source',
  argsMismatch: 'Constructor arguments do not match those of the deployment',
});

const strip = (hex) => (hex ?? '').replace(/^0x/, '').toLowerCase();

/** The creation transaction's input, through the node's contract-creator lookup. */
async function creationInput(rpc, address) {
  let creator;
  try {
    creator = await rpc('ots_getContractCreator', [address]);
  } catch {
    return null;
  }
  if (!creator?.hash) return null;
  const tx = await rpc('eth_getTransactionByHash', [creator.hash]);
  return tx && !tx.to ? strip(tx.input) : null;
}

/** { verified: true, contractName, constructorArgs } or { verified: false, reason }. */
export async function verifySubmission(submission, { rpc, compiler }) {
  const failed = (reason) => ({ verified: false, reason });
  const deployed = strip(await rpc('eth_getCode', [submission.address, 'latest']));
  if (!deployed) return failed(FAILURES.noCode(submission.address));
  if ((await compiler.version()) !== submission.compilerVersion) return failed(FAILURES.compilerMissing(submission.compilerVersion));
  const name = mainContractName(submission.source);
  if (!name) return failed(FAILURES.noContract);

  const fileName = `${name}.sol`;
  const settings = {
    optimizer: { enabled: submission.optimize, runs: submission.runs },
    outputSelection: { '*': { '*': ['evm.bytecode.object', 'evm.deployedBytecode.object'] } },
    ...(submission.evmVersion === 'default' ? {} : { evmVersion: submission.evmVersion }),
  };
  const output = await compiler.compile({ language: 'Solidity', sources: { [fileName]: { content: submission.source } }, settings });
  const error = (output.errors ?? []).find((e) => e.severity === 'error');
  if (error) return failed(FAILURES.compileFailed(error.message ?? error.formattedMessage));

  const compiled = Object.entries(output.contracts?.[fileName] ?? {})
    .map(([contractName, c]) => ({ contractName, creation: strip(c.evm.bytecode.object), runtime: strip(c.evm.deployedBytecode.object) }))
    .filter((c) => c.runtime);
  const match = compiled.find((c) => c.runtime === deployed);
  if (!match) {
    const stripped = withoutMetadata(deployed);
    return failed(compiled.some((c) => withoutMetadata(c.runtime) === stripped) ? FAILURES.metadataOnly : FAILURES.noMatch);
  }

  const input = await creationInput(rpc, submission.address);
  if (input === null) return failed(FAILURES.noCreation);
  if (!input.startsWith(match.creation)) return failed(FAILURES.creationMismatch);
  const args = input.slice(match.creation.length);
  if (submission.constructorArgs !== null && submission.constructorArgs !== args) return failed(FAILURES.argsMismatch);
  return { verified: true, contractName: match.contractName, constructorArgs: args };
}
