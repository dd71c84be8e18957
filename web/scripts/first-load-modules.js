#!/usr/bin/env node
// What a route's first-load JavaScript is made of: each first-load chunk's
// gzip size shared out over its modules (by minified length, and inside a
// concatenated module by source size), summed per package or folder of ours.
// Needs the module map that a build writes with MODULE_MAP set:
//   MODULE_MAP=/tmp/modules.json bash scripts/build-site.sh
//   node scripts/first-load-modules.js <siteDir> /tmp/modules.json [route] [--modules N]
const fs = require('fs')
const path = require('path')
const vm = require('vm')
const zlib = require('zlib')
const { readManifests, firstLoadFiles } = require('./site-tree')

/** Package name for a module path under node_modules, or our own folder (two levels) for the rest. */
function groupOf(name) {
  const clean = name.replace(/ \+ \d+ modules$/, '').replace(/^.*!/, '')
  const parts = clean.split('/')
  const at = parts.lastIndexOf('node_modules')
  if (at >= 0) {
    const scoped = parts[at + 1]?.startsWith('@')
    return parts.slice(at + 1, at + (scoped ? 3 : 2)).join('/')
  }
  const own = parts.filter((p) => p !== '.' && p !== '..')
  return own.length > 2 ? own.slice(0, 2).join('/') : own.join('/')
}

/** Minified length of each module in a chunk file, keyed by module id; what is not a module is "(runtime)". */
function moduleLengths(body) {
  const sandbox = { self: {}, window: undefined }
  sandbox.self = sandbox
  try {
    vm.runInNewContext(body, sandbox, { timeout: 5000 })
  } catch {
    return { '(runtime)': body.length }
  }
  const pushed = Object.keys(sandbox)
    .filter((k) => k.startsWith('webpackChunk'))
    .flatMap((k) => sandbox[k])
  if (pushed.length === 0) return { '(runtime)': body.length }
  const lengths = {}
  let counted = 0
  for (const [, modules, runtime] of pushed) {
    for (const [id, fn] of Object.entries(modules)) {
      lengths[id] = String(fn).length
      counted += lengths[id]
    }
    if (runtime) lengths['(runtime)'] = (lengths['(runtime)'] ?? 0) + String(runtime).length
  }
  lengths['(chunk wrapper)'] = Math.max(0, body.length - counted - (lengths['(runtime)'] ?? 0))
  return lengths
}

function profile(siteDir, mapFile, route) {
  const map = JSON.parse(fs.readFileSync(mapFile, 'utf8'))
  const byFile = new Map()
  for (const chunk of map.chunks) for (const file of chunk.files) byFile.set(file, chunk)
  const { build } = readManifests(siteDir)
  const files = firstLoadFiles(siteDir, build, route).filter((f) => f.endsWith('.js'))
  const groups = new Map()
  const modules = new Map()
  const add = (table, key, kb) => table.set(key, (table.get(key) ?? 0) + kb)
  let total = 0
  for (const file of files) {
    const body = fs.readFileSync(path.join(siteDir, '_next', file), 'utf8')
    const gzip = zlib.gzipSync(body, { level: 9 }).length / 1024
    total += gzip
    const lengths = moduleLengths(body)
    const sum = Object.values(lengths).reduce((a, b) => a + b, 0) || 1
    const info = new Map((byFile.get(file)?.modules ?? []).map((m) => [String(m.id), m]))
    for (const [id, length] of Object.entries(lengths)) {
      const share = (gzip * length) / sum
      const module = info.get(id)
      if (!module) {
        add(groups, `${id} ${path.basename(file)}`, share)
        continue
      }
      const parts = module.parts.length ? module.parts : [module]
      const partSum = parts.reduce((a, p) => a + p.size, 0) || 1
      for (const part of parts) {
        add(groups, groupOf(part.name), (share * part.size) / partSum)
        add(modules, part.name, (share * part.size) / partSum)
      }
    }
  }
  return { total, groups, modules }
}

function main() {
  const [siteDir, mapFile, route = '/', ...rest] = process.argv.slice(2)
  if (!siteDir || !mapFile) throw new Error('usage: first-load-modules.js <siteDir> <moduleMap.json> [route] [--modules N]')
  const top = rest[0] === '--modules' ? Number(rest[1]) : 0
  const { total, groups, modules } = profile(siteDir, mapFile, route)
  const sorted = (table) => [...table].sort((a, b) => b[1] - a[1])
  console.log(`First load of ${route}: ${total.toFixed(1)} kB gzip`)
  console.log('| package or folder | kB gzip (prorated) |\n|---|---|')
  for (const [name, kb] of sorted(groups)) if (kb >= 0.1) console.log(`| ${name} | ${kb.toFixed(1)} |`)
  if (top > 0) {
    console.log(`\n| largest ${top} modules | kB gzip (prorated) |\n|---|---|`)
    for (const [name, kb] of sorted(modules).slice(0, top)) console.log(`| ${name} | ${kb.toFixed(2)} |`)
  }
}

if (require.main === module) main()
module.exports = { groupOf, moduleLengths }
