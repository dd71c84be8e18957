#!/usr/bin/env node
// Prints the first-load JavaScript (gzip) of "/" and "/swap" against the
// 260 kB goal, and names any chart library found in that first load (the
// price chart must load only when it is opened).
// Usage: node swap/scripts/first-load.js <siteDir>
const fs = require('fs')
const path = require('path')
const zlib = require('zlib')
const { readManifests, firstLoadFiles } = require('../../scripts/site-tree')

const siteDir = process.argv[2]
if (!siteDir) throw new Error('usage: first-load.js <siteDir>')
const GOAL_KB = 260
// text each chart library's bundle carries
const CHART_MARKERS = { 'lightweight-charts': 'lightweight-charts', recharts: 'recharts', d3: 'd3-scale' }

const { build } = readManifests(siteDir)
for (const route of ['/', '/swap']) {
  const js = firstLoadFiles(siteDir, build, route).filter((f) => f.endsWith('.js'))
  let gzip = 0
  const charts = new Set()
  for (const file of js) {
    const body = fs.readFileSync(path.join(siteDir, '_next', file))
    gzip += zlib.gzipSync(body, { level: 9 }).length
    const text = body.toString('utf8')
    for (const [name, marker] of Object.entries(CHART_MARKERS)) if (text.includes(marker)) charts.add(name)
  }
  const kb = gzip / 1024
  console.log(
    `| ${route} first load (gzip) | ${kb.toFixed(1)} kB | goal ≤ ${GOAL_KB} kB: ${kb <= GOAL_KB ? 'met' : 'missed'} | chart libraries in it: ${[...charts].join(', ') || 'none'} |`,
  )
}
