#!/usr/bin/env node
// Writes the early script of the farm pages into an exported site tree and
// names it in their shells. The script sends the farm list's first chain
// round (every farm's public data, one Multicall3 call fixed by this
// deployment's settings and farm configuration) while the document is still
// loading; the list's first load takes its answer instead of asking again
// (earn/config/publicRound.ts, earn/state/farmsEnvironment.ts). The shells
// also ask for the farm configuration's chunk beside the framework's scripts.
// Usage: node scripts/early-rounds.js <siteDir>
const crypto = require('crypto')
const fs = require('fs')
const os = require('os')
const path = require('path')
const { deploymentFile } = require('./deployment')

const web = path.resolve(__dirname, '..')
/** The shells that list the farms, and where the script goes in the tree. */
const SHELLS = ['earn/index.html', 'earn/history/index.html']
const SCRIPT_DIR = 'earn'
/** After the framework's own head entries (it counts the ones before this tag), before the styles and scripts. */
const HEAD_MARK = /<meta name="next-head-count" content="\d+"\/>/

/** The round's request as the page's own code computes it, built for Node from the same sources. */
async function publicRoundRequest() {
  const { build } = require('esbuild')
  const out = await build({
    stdin: {
      contents: [
        "import { ChainId } from './frame/chains/chainId'",
        "import { CUSTOM_RPC_STORAGE_KEY } from './frame/chains/rpc'",
        "import { chainFarmConfig } from './earn/config/chainFarmConfig'",
        "import { FARMS_PUBLIC_ROUND, farmsPublicRound } from './earn/config/publicRound'",
        "import { EARLY_ROUNDS_GLOBAL } from './earn/data/firstRound'",
        'const round = farmsPublicRound(ChainId.ETHEREUM, chainFarmConfig(ChainId.ETHEREUM))',
        'export const request = round && { url: round.url, to: round.to, data: round.data }',
        'export const names = { round: FARMS_PUBLIC_ROUND, global: EARLY_ROUNDS_GLOBAL, customRpc: CUSTOM_RPC_STORAGE_KEY }',
      ].join('\n'),
      resolveDir: web,
      loader: 'ts',
    },
    bundle: true,
    platform: 'node',
    format: 'cjs',
    write: false,
    logLevel: 'error',
    alias: { 'velkor-deployment': deploymentFile() },
  })
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'early-rounds-'))
  try {
    const file = path.join(dir, 'round.js')
    fs.writeFileSync(file, out.outputFiles[0].text)
    return require(file)
  } finally {
    fs.rmSync(dir, { recursive: true, force: true })
  }
}

/**
 * The early script: sends the round unless the user reads through an
 * endpoint of their own, and leaves it (endpoint, call, moment, answer) for
 * the page. Plain ES5 so that it runs before anything else is loaded.
 */
function earlyScript(request, names) {
  const json = JSON.stringify
  return `// The farm list's first chain round, sent while the page loads; the list takes its answer.
(function () {
  try {
    if (window.localStorage.getItem(${json(names.customRpc)}) !== null) return
  } catch (e) {
    return
  }
  var url = ${json(request.url)}
  var to = ${json(request.to)}
  var data = ${json(request.data)}
  var body = JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'eth_call', params: [{ to: to, data: data }, 'latest'] })
  var answer = fetch(url, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: body })
    .then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status)
      return response.json()
    })
    .then(function (reply) {
      if (!reply || typeof reply.result !== 'string') throw new Error((reply && reply.error && reply.error.message) || 'no result')
      return reply.result
    })
  answer['catch'](function () {})
  var rounds = (window[${json(names.global)}] = window[${json(names.global)}] || {})
  rounds[${json(names.round)}] = { url: url, to: to, data: data, at: Date.now(), answer: answer }
})()
`
}

/**
 * The shell with the script named first after the framework's head entries,
 * and the chunks the list's first load needs run beside it; a shell without
 * that mark is refused. A chunk run this way is already installed when the
 * page's code asks for it, so the route's first load continues within the
 * same task instead of waiting for a script element to load behind hydration.
 */
function withEarlyScript(html, src, chunks = []) {
  if (!HEAD_MARK.test(html)) throw new Error('early-rounds: no head mark in the shell')
  if (html.includes(`src="${src}"`)) return html
  const scripts = chunks.map((href) => `<script async="" src="${href}"></script>`).join('')
  return html.replace(HEAD_MARK, (mark) => `${mark}<script async="" fetchpriority="high" src="${src}"></script>${scripts}`)
}

/** The farm configuration's chunk in the tree (named in earn/config/loadFarmConfig.ts); exactly one must exist. */
function farmConfigChunk(siteDir) {
  const dir = path.join(siteDir, '_next', 'static', 'chunks')
  const found = fs.readdirSync(dir).filter((name) => /^farm-config\.[0-9a-f]+\.js$/.test(name))
  if (found.length !== 1) throw new Error(`early-rounds: expected one farm configuration chunk, found ${found.length}`)
  return `/_next/static/chunks/${found[0]}`
}

async function main(siteDir) {
  const { request, names } = await publicRoundRequest()
  if (!request) {
    console.log('early-rounds: this deployment has no farms; no early script')
    return
  }
  const text = earlyScript(request, names)
  const name = `first-round-${crypto.createHash('sha256').update(text).digest('hex').slice(0, 16)}.js`
  fs.writeFileSync(path.join(siteDir, SCRIPT_DIR, name), text)
  const chunks = [farmConfigChunk(siteDir)]
  for (const shell of SHELLS) {
    const file = path.join(siteDir, shell)
    fs.writeFileSync(file, withEarlyScript(fs.readFileSync(file, 'utf8'), `/${SCRIPT_DIR}/${name}`, chunks))
  }
  console.log(`early-rounds: ${SCRIPT_DIR}/${name} (${text.length} bytes) named in ${SHELLS.join(', ')}`)
}

module.exports = { earlyScript, withEarlyScript }

if (require.main === module) {
  if (!process.argv[2]) {
    console.error('usage: node scripts/early-rounds.js <siteDir>')
    process.exit(2)
  }
  main(path.resolve(process.argv[2])).catch((error) => {
    console.error(error)
    process.exit(1)
  })
}
