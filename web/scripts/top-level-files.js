#!/usr/bin/env node
// Writes the deployment-specific top-level files of the site tree:
// manifest.json, the search-engine verification page and the
// wallet-connection domain verification record.
// Usage: node scripts/top-level-files.js <siteDir>
const fs = require('fs')
const path = require('path')

function requireHttpsUrl(value, what) {
  let url
  try {
    url = new URL(value)
  } catch {
    throw new Error(`${what} must be an absolute URL, got ${JSON.stringify(value)}`)
  }
  if (url.protocol !== 'https:') throw new Error(`${what} must use https, got ${JSON.stringify(value)}`)
  return value
}

function manifestJson(site) {
  const manifest = {
    short_name: 'Velkor',
    name: 'Velkor',
    description: '',
    homepage_url: requireHttpsUrl(site.publicUrl, 'site.publicUrl'),
    start_url: '/',
    display: 'standalone',
    theme_color: '#1FC7D4',
    background_color: '#ffffff',
    orientation: 'portrait',
    icons: [
      { src: 'favicon.ico', type: 'image/png', sizes: '64x64' },
      { src: 'logo.png', type: 'image/png', sizes: '64x64' },
    ],
    iconPath: '/images/pcb.png',
  }
  return JSON.stringify(manifest, null, 2)
}

/** The verification page's name and content; the code must be 16 lower-case hex digits. */
function siteVerificationFile(code) {
  if (typeof code !== 'string' || !/^[0-9a-f]{16}$/.test(code)) {
    throw new Error(`site.googleSiteVerification must be 16 lower-case hex digits, got ${JSON.stringify(code)}`)
  }
  const name = `google${code}.html`
  return { name, content: `google-site-verification: ${name}\n` }
}

/** "<uuid>=<64 hex>", written without a line end. */
function walletConnectVerification(record) {
  if (typeof record !== 'string' || !/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}=[0-9a-f]{64}$/.test(record)) {
    throw new Error('site.walletConnectVerification must be a lower-case UUID, "=" and 64 lower-case hex digits')
  }
  return record
}

function writeTopLevelFiles(siteDir, deployment) {
  fs.writeFileSync(path.join(siteDir, 'manifest.json'), manifestJson(deployment.site))
  const page = siteVerificationFile(deployment.site.googleSiteVerification)
  fs.writeFileSync(path.join(siteDir, page.name), page.content)
  fs.mkdirSync(path.join(siteDir, '.well-known'), { recursive: true })
  fs.writeFileSync(path.join(siteDir, '.well-known', 'walletconnect.txt'), walletConnectVerification(deployment.site.walletConnectVerification))
  return page.name
}

module.exports = { manifestJson, siteVerificationFile, walletConnectVerification, writeTopLevelFiles }

if (require.main === module) {
  const siteDir = process.argv[2]
  if (!siteDir) throw new Error('usage: top-level-files.js <siteDir>')
  const { loadDeployment } = require('./deployment')
  const name = writeTopLevelFiles(siteDir, loadDeployment())
  console.log(`top-level files: manifest.json, ${name}, .well-known/walletconnect.txt`)
}
