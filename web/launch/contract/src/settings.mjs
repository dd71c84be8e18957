// What the token is compiled with. The explorer recompiles the shipped source
// with exactly these values, so they travel with the artifacts.
export const CONTRACT_NAME = 'VelkorLaunched'
// Part of the compiler metadata hashed into the bytecode: the explorer must
// compile the flattened file under the same name to reproduce it exactly.
export const SOURCE_FILE_NAME = `${CONTRACT_NAME}.sol`

export const COMPILER = Object.freeze({
  version: 'v0.8.27+commit.40a35a09',
  evmVersion: 'london',
  optimizationEnabled: true,
  optimizationRuns: 200,
  isYulContract: false,
})

/** The standard-JSON settings that match COMPILER (and what the explorer submission states). */
export function solcSettings({ evmVersion, optimizationEnabled, optimizationRuns } = COMPILER) {
  return {
    evmVersion,
    optimizer: { enabled: optimizationEnabled, runs: optimizationRuns },
    outputSelection: { '*': { '*': ['abi', 'evm.bytecode.object', 'evm.deployedBytecode.object'] } },
  }
}
