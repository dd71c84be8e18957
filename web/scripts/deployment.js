// Reads the deployment settings once, at build time. Every address, endpoint
// and outside-service id the site uses comes from this one file, so nothing
// in the sources names them.
const fs = require('fs')
const path = require('path')

const repoRoot = path.resolve(__dirname, '..', '..')

function deploymentName() {
  const name = process.env.DEPLOYMENT || 'production'
  // The name becomes a file name: keep it to a plain word.
  if (!/^[A-Za-z0-9_-]+$/.test(name)) throw new Error(`DEPLOYMENT must be a plain name, got "${name}"`)
  return name
}

function deploymentFile() {
  return path.join(repoRoot, 'config', 'deployments', `${deploymentName()}.json`)
}

function loadDeployment() {
  const file = deploymentFile()
  if (!fs.existsSync(file)) throw new Error(`deployment settings not found: ${file}`)
  return JSON.parse(fs.readFileSync(file, 'utf8'))
}

/** A token entry's address, in either form: "0x…" or { address }. */
function tokenAddress(entry) {
  if (typeof entry === 'string') return entry
  return entry && typeof entry.address === 'string' ? entry.address : null
}

module.exports = { repoRoot, deploymentName, deploymentFile, loadDeployment, tokenAddress }
