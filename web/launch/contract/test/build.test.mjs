// The shipped artifacts: the flattened source has the fixed layout, takes
// each library file from its pinned release, is already in the submitted
// (normalised) form, and compiles to exactly the shipped bytecode.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import fs from 'node:fs'
import { LIBRARY_FILES, flattenSource, libraryPath } from '../src/flatten.mjs'
import { normalizeSource } from '../src/normalize.mjs'
import { compileLaunchToken } from '../src/compile.mjs'
import { COMPILER } from '../src/settings.mjs'

const shipped = JSON.parse(fs.readFileSync(new URL('../generated/launchToken.json', import.meta.url), 'utf8'))
const generatedTs = fs.readFileSync(new URL('../generated/launchToken.ts', import.meta.url), 'utf8')

test('the source layout: licence and pragma, library files in order under their File lines, then our contract', () => {
  const lines = shipped.source.split('\n')
  assert.deepEqual(lines.slice(0, 2), ['// SPDX-License-Identifier: MIT', 'pragma solidity ^0.8.27;'])
  assert.deepEqual(
    lines.filter((l) => l.startsWith('// File: ')),
    LIBRARY_FILES.map(({ file }) => `// File: @openzeppelin/contracts/${file}`),
  )
  const own = lines.indexOf('//autolaunch.sol')
  assert.ok(own > lines.lastIndexOf(`// File: @openzeppelin/contracts/${LIBRARY_FILES.at(-1).file}`))
  assert.equal(lines[own + 1], 'pragma solidity ^0.8.27;')
  assert.ok(lines.slice(own).some((l) => l === 'contract VelkorLaunched is ERC20, Ownable {'))
  // One licence line for the whole file (the compiler rejects several), no imports left.
  assert.equal(lines.filter((l) => l.includes('SPDX-License-Identifier')).length, 1)
  assert.equal(lines.filter((l) => /^\s*import\s/.test(l)).length, 0)
})

test('each library section is the file of its pinned release', () => {
  const sections = shipped.source.split(/^\/\/ File: .*$/m).slice(1)
  for (const [i, entry] of LIBRARY_FILES.entries()) {
    const original = fs.readFileSync(libraryPath(entry), 'utf8')
    const expected = original
      .split('\n')
      .filter((l) => !/^(\/\/ SPDX-License-Identifier:|import\s)/.test(l))
      .join('\n')
    const section = sections[i].split('//autolaunch.sol')[0]
    const squash = (t) => t.replace(/\s+/g, ' ').trim()
    assert.equal(squash(section), squash(expected), entry.file)
    assert.match(section, new RegExp(`\\(last updated v${entry.release.replace(/\./g, '\\.')}\\)`), entry.file)
  }
})

test('the shipped source is the submitted form and what the build makes now', () => {
  assert.equal(normalizeSource(shipped.source), shipped.source)
  assert.equal(flattenSource(), shipped.source)
  assert.deepEqual(shipped.compiler, COMPILER)
})

test('recompiling the shipped source gives the shipped bytecode and ABI, also in the site module', () => {
  const again = compileLaunchToken(shipped.source)
  assert.equal(again.bytecode, shipped.bytecode)
  assert.equal(again.deployedBytecode, shipped.deployedBytecode)
  assert.deepEqual(again.abi, shipped.abi)
  assert.ok(generatedTs.includes(`export const LAUNCH_TOKEN_BYTECODE = "${shipped.bytecode}"`))
  assert.ok(generatedTs.includes(`export const LAUNCH_TOKEN_SOURCE = ${JSON.stringify(shipped.source)}`))
  // A trailing space changes the metadata hash: the source must be compiled exactly as submitted.
  assert.notEqual(compileLaunchToken(`${shipped.source} `).bytecode, shipped.bytecode)
})

test('flattening refuses a library file whose import is not included before it', () => {
  const read = (p) => {
    const text = fs.readFileSync(p, 'utf8')
    return p.endsWith('Ownable.sol') ? text.replace('import {Context}', 'import {Address} from "../utils/Address.sol";\nimport {Context}') : text
  }
  assert.throws(() => flattenSource({ read }), {
    message: '@openzeppelin/contracts/access/Ownable.sol imports @openzeppelin/contracts/utils/Address.sol, which is not included before it',
  })
})
