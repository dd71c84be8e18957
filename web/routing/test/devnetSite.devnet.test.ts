// The site built for the devnet (routing/scripts/test.sh builds it into
// DEVNET_SITE_DIR under the same wrapper): every script it ships, the quote
// worker's and those behind the token dialog and the pair derivation
// included, carries the devnet's addresses and none that only production
// names.
import fs from 'node:fs'
import path from 'node:path'
import { describe, expect, test } from 'vitest'
import production from '../../../config/deployments/production.json'

const siteDir = process.env.DEVNET_SITE_DIR
const ADDRESS = /0x[0-9a-fA-F]{40}(?![0-9a-fA-F])/g

function addressesIn(text: string): Set<string> {
  return new Set([...text.matchAll(ADDRESS)].map((m) => m[0].toLowerCase()))
}

function scripts(dir: string): string[] {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name)
    if (entry.isDirectory()) return scripts(full)
    return entry.name.endsWith('.js') ? [full] : []
  })
}

describe('the site built for the devnet', () => {
  test('was built for this run', () => {
    expect(siteDir, 'DEVNET_SITE_DIR: build the devnet site first (routing/scripts/test.sh does)').toBeTruthy()
    expect(fs.existsSync(path.join(siteDir!, 'index.html'))).toBe(true)
  })

  test('ships no address that only production names, and the devnet’s own in the worker and the page', () => {
    const devnet = fs.readFileSync(process.env.DEVNET_SETTINGS!, 'utf8')
    const inProduction = addressesIn(JSON.stringify(production))
    const inDevnet = addressesIn(devnet)
    const productionOnly = [...inProduction].filter((a) => !inDevnet.has(a))
    const devnetOnly = [...inDevnet].filter((a) => !inProduction.has(a))
    // the two documents must differ for the scan to mean anything
    expect([productionOnly.length > 0, devnetOnly.length > 0]).toEqual([true, true])

    const files = scripts(path.join(siteDir!, '_next', 'static'))
    const worker = files.filter((f) => /quote-worker\.[0-9a-f]+\.js$/.test(path.basename(f)))
    expect(worker).toHaveLength(1)
    const found = files.flatMap((file) => {
      const present = addressesIn(fs.readFileSync(file, 'utf8'))
      return productionOnly.filter((a) => present.has(a)).map((a) => `${path.relative(siteDir!, file)}: ${a}`)
    })
    expect(found).toEqual([])
    // and the scan looked where the devnet's addresses are: in the worker and in the page's scripts
    const hasDevnetAddress = (file: string) => devnetOnly.some((a) => addressesIn(fs.readFileSync(file, 'utf8')).has(a))
    expect(hasDevnetAddress(worker[0])).toBe(true)
    expect(files.some((f) => f !== worker[0] && hasDevnetAddress(f))).toBe(true)
  })
})
