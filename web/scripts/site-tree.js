// Reads an exported site tree: its build id, manifests, files and shells.
// Shared by the size report and the layout test.
const fs = require('fs')
const path = require('path')
const vm = require('vm')

function listFiles(dir, prefix = '') {
  const out = []
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = prefix + entry.name
    if (entry.isDirectory()) out.push(...listFiles(path.join(dir, entry.name), rel + '/'))
    else out.push(rel)
  }
  return out.sort()
}

function buildIdOf(siteDir) {
  const ids = fs.readdirSync(path.join(siteDir, '_next', 'static')).filter((n) => !['chunks', 'css', 'media'].includes(n))
  if (ids.length !== 1) throw new Error(`expected one build id folder under _next/static, found ${ids.join(', ')}`)
  return ids[0]
}

/** Runs a manifest script in a sandbox and returns what it assigned. */
function evalManifest(file, globalName) {
  const sandbox = { self: {} }
  vm.runInNewContext(fs.readFileSync(file, 'utf8'), sandbox, { timeout: 1000 })
  return sandbox.self[globalName]
}

function readManifests(siteDir) {
  const buildId = buildIdOf(siteDir)
  const dir = path.join(siteDir, '_next', 'static', buildId)
  return {
    buildId,
    build: evalManifest(path.join(dir, '_buildManifest.js'), '__BUILD_MANIFEST'),
    ssg: evalManifest(path.join(dir, '_ssgManifest.js'), '__SSG_MANIFEST'),
  }
}

/** The chunks every page loads first: module loader, view library, client runtime and the application root. */
function runtimeChunks(siteDir) {
  const chunks = fs.readdirSync(path.join(siteDir, '_next', 'static', 'chunks'))
  const pages = fs.readdirSync(path.join(siteDir, '_next', 'static', 'chunks', 'pages'))
  const find = (names, dir, prefix) => {
    const name = names.find((n) => n.startsWith(prefix) && n.endsWith('.js'))
    if (!name) throw new Error(`no ${dir}${prefix}*.js chunk`)
    return `static/chunks/${dir}${name}`
  }
  return [...['webpack-', 'framework-', 'main-'].map((p) => find(chunks, '', p)), find(pages, 'pages/', '_app-')]
}

/** Files (relative to _next/) a page load of the route needs, in order, without duplicates. */
function firstLoadFiles(siteDir, manifest, route) {
  const files = [...runtimeChunks(siteDir), ...(manifest['/_app'] ?? []), ...(manifest[route] ?? [])]
  return [...new Set(files)]
}

module.exports = { listFiles, buildIdOf, readManifests, runtimeChunks, firstLoadFiles }
