// Assembles the one-file source of the token from the pinned library
// releases and our own contract. Each library file comes from the release
// it was audited in; npm aliases keep the three releases side by side.
import fs from 'node:fs'
import path from 'node:path'
import { createRequire } from 'node:module'
import { fileURLToPath } from 'node:url'
import { normalizeSource } from './normalize.mjs'

const LIBRARY = '@openzeppelin/contracts'
const require = createRequire(import.meta.url)
const ownSource = fileURLToPath(new URL('../contracts/VelkorLaunched.sol', import.meta.url))

/** Library files in the order they appear, each with the release it is taken from. */
export const LIBRARY_FILES = Object.freeze([
  { file: 'token/ERC20/IERC20.sol', release: '5.4.0' },
  { file: 'token/ERC20/extensions/IERC20Metadata.sol', release: '5.4.0' },
  { file: 'utils/Context.sol', release: '5.0.1' },
  { file: 'interfaces/draft-IERC6093.sol', release: '5.4.0' },
  { file: 'token/ERC20/ERC20.sol', release: '5.4.0' },
  { file: 'access/Ownable.sol', release: '5.0.0' },
])

const HEADER = '// SPDX-License-Identifier: MIT\npragma solidity ^0.8.27;'
const OWN_HEADER = '//autolaunch.sol\npragma solidity ^0.8.27;'
const LICENSE_LINE = /^\/\/ SPDX-License-Identifier:.*$/gm
const IMPORT = /^import\s[^;]*?from\s+"([^"]+)"\s*;[ \t]*$/gm
const PRAGMA_LINE = /^pragma solidity [^;]*;[ \t]*$/gm

export function libraryPath({ file, release }) {
  const pkg = path.dirname(require.resolve(`oz-contracts-${release}/package.json`))
  const installed = JSON.parse(fs.readFileSync(path.join(pkg, 'package.json'), 'utf8')).version
  if (installed !== release) throw new Error(`library ${release} expected, ${installed} installed`)
  return path.join(pkg, file)
}

/** Import targets of a file as library paths ("@openzeppelin/contracts/..."). */
export function importsOf(text, fromPath) {
  return [...text.matchAll(IMPORT)].map(([, target]) => (target.startsWith('.') ? path.posix.join(path.posix.dirname(fromPath), target) : target))
}

function body(text, { dropPragma = false } = {}) {
  if (/^\s*import\s/m.test(text.replace(IMPORT, ''))) throw new Error('an import the flattener cannot read')
  let out = text.replace(LICENSE_LINE, '').replace(IMPORT, '')
  if (dropPragma) out = out.replace(PRAGMA_LINE, '')
  // Blank lines left where removed lines were collapse to one.
  return out.replace(/\n{3,}/g, '\n\n').trim()
}

/** The flattened source, in the form it is compiled and submitted in. */
export function flattenSource({ read = (p) => fs.readFileSync(p, 'utf8') } = {}) {
  const included = new Set()
  const parts = [HEADER]
  const requireIncluded = (text, at) => {
    for (const target of importsOf(text, at)) {
      if (!included.has(target)) throw new Error(`${at} imports ${target}, which is not included before it`)
    }
  }
  for (const entry of LIBRARY_FILES) {
    const packagePath = `${LIBRARY}/${entry.file}`
    const text = read(libraryPath(entry))
    requireIncluded(text, packagePath)
    parts.push(`// File: ${packagePath}\n\n${body(text)}`)
    included.add(packagePath)
  }
  const own = read(ownSource)
  requireIncluded(own, 'contracts/VelkorLaunched.sol')
  parts.push(`${OWN_HEADER}\n\n${body(own, { dropPragma: true })}`)
  return normalizeSource(parts.join('\n\n'))
}
