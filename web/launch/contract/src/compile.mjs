// Compiles the flattened token source with the pinned compiler.
import { createRequire } from 'node:module'
import { COMPILER, CONTRACT_NAME, SOURCE_FILE_NAME, solcSettings } from './settings.mjs'

const require = createRequire(import.meta.url)

/** "v0.8.27+commit.40a35a09" from the compiler's own "0.8.27+commit.40a35a09.Emscripten.clang". */
export function longVersion(solc) {
  return `v${solc.version().replace(/\.Emscripten\.clang$/, '')}`
}

/** { abi, bytecode, deployedBytecode } of the token, both codes 0x-prefixed. */
export function compileLaunchToken(source) {
  const solc = require('solc')
  if (longVersion(solc) !== COMPILER.version) {
    throw new Error(`compiler ${COMPILER.version} expected, found ${longVersion(solc)}`)
  }
  const input = { language: 'Solidity', sources: { [SOURCE_FILE_NAME]: { content: source } }, settings: solcSettings() }
  const output = JSON.parse(solc.compile(JSON.stringify(input)))
  const errors = (output.errors ?? []).filter((e) => e.severity === 'error')
  if (errors.length) throw new Error(`compilation failed:\n${errors.map((e) => e.formattedMessage).join('\n')}`)
  const contract = output.contracts?.[SOURCE_FILE_NAME]?.[CONTRACT_NAME]
  if (!contract) throw new Error(`${CONTRACT_NAME} missing from the compiler output`)
  return {
    abi: contract.abi,
    bytecode: `0x${contract.evm.bytecode.object}`,
    deployedBytecode: `0x${contract.evm.deployedBytecode.object}`,
  }
}
