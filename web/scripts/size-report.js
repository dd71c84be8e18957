#!/usr/bin/env node
// Prints each route's first-load JavaScript (gzip), the largest chunks and
// the total size of the exported tree.
// Usage: node scripts/size-report.js <siteDir>
const fs = require('fs')
const path = require('path')
const zlib = require('zlib')
const { listFiles, readManifests, firstLoadFiles } = require('./site-tree')

const siteDir = process.argv[2]
if (!siteDir) throw new Error('usage: size-report.js <siteDir>')

const gzipCache = new Map()
function gzipSize(rel) {
  if (!gzipCache.has(rel)) gzipCache.set(rel, zlib.gzipSync(fs.readFileSync(path.join(siteDir, rel)), { level: 9 }).length)
  return gzipCache.get(rel)
}
const kb = (n) => `${(n / 1024).toFixed(1)} kB`

const { build } = readManifests(siteDir)
const routes = build.sortedPages.filter((p) => p !== '/_app' && p !== '/_error')
console.log('\nFirst-load JavaScript per route (gzip):')
console.log('| route | files | first load |')
console.log('|---|---|---|')
for (const route of routes) {
  const js = firstLoadFiles(siteDir, build, route).filter((f) => f.endsWith('.js'))
  const total = js.reduce((n, f) => n + gzipSize(`_next/${f}`), 0)
  console.log(`| ${route} | ${js.length} | ${kb(total)} |`)
}

const files = listFiles(siteDir)
const chunks = files.filter((f) => f.startsWith('_next/static/') && f.endsWith('.js'))
const largest = chunks
  .map((f) => ({ f, raw: fs.statSync(path.join(siteDir, f)).size }))
  .sort((a, b) => b.raw - a.raw)
  .slice(0, 10)
console.log('\nLargest chunks:')
console.log('| chunk | raw | gzip |')
console.log('|---|---|---|')
for (const { f, raw } of largest) console.log(`| ${f.replace('_next/static/', '')} | ${kb(raw)} | ${kb(gzipSize(f))} |`)

const total = files.reduce((n, f) => n + fs.statSync(path.join(siteDir, f)).size, 0)
console.log(`\nTree: ${files.length} files, ${(total / 1024 / 1024).toFixed(2)} MB`)
