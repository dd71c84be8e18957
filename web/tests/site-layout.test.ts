// Checks the exported tree in <repo>/site (built by scripts/test.sh when missing).
import { execFileSync } from 'child_process'
import { createHash } from 'crypto'
import { existsSync, mkdtempSync, readdirSync, readFileSync, statSync } from 'fs'
import { tmpdir } from 'os'
import path from 'path'
import { describe, expect, test } from 'vitest'

const { listFiles, readManifests } = require('../scripts/site-tree')

const { loadDeployment, repoRoot, tokenAddress } = require('../scripts/deployment')

const site = process.env.SITE_DIR ?? path.join(repoRoot, 'site')
const deployment = loadDeployment()
const read = (rel: string) => readFileSync(path.join(site, rel))
const text = (rel: string) => read(rel).toString('utf8')
const files: string[] = listFiles(site)
const { buildId, build, ssg } = readManifests(site)
const verificationPage = `google${deployment.site.googleSiteVerification}.html`

const DEFAULT_DESCRIPTION = 'Trade, earn, and own crypto on the all-in-one Velkor'
const INFO_DESCRIPTION = 'View statistics for Velkor.'
const SITE_DESCRIPTION = 'Discover Velkor, the leading DEX on Pulsechain with the best rewarding in DeFi.'

// route, shell (null: none), title, description
const ROUTES: [string, string | null, string, string][] = [
  ['/', 'index.html', 'Swap | Velkor', DEFAULT_DESCRIPTION],
  ['/404', '404/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/451', '451/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/add', 'add/index.html', 'Add Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/add/v1', 'add/v1/index.html', 'Add Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/add/v2', 'add/v2/index.html', 'Add Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/burn', 'burn/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/earn', 'earn/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/earn/history', 'earn/history/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/find', 'find/index.html', 'Import Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/find/v1', 'find/v1/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/increase', 'increase/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/info', 'info/index.html', 'Overview - Info | Velkor', INFO_DESCRIPTION],
  ['/info/pairs', 'info/pairs/index.html', 'Pair - Info | Velkor', INFO_DESCRIPTION],
  ['/info/tokens', 'info/tokens/index.html', 'Token - Info | Velkor', INFO_DESCRIPTION],
  ['/info/[chainName]', 'info/[chainName]/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/info/[chainName]/pairs', 'info/[chainName]/pairs/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/info/[chainName]/tokens', 'info/[chainName]/tokens/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/info/[chainName]/pairs/[address]', 'info/[chainName]/pairs/[address]/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/info/[chainName]/tokens/[address]', null, '', ''],
  ['/launch', 'launch/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/launch/step1', 'launch/step1/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/launch/step2', 'launch/step2/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/launch/step3', 'launch/step3/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/launch/step4', 'launch/step4/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/pool', 'pool/index.html', 'Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/pool/id', 'pool/id/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/pool/v1', 'pool/v1/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/pool/v2', 'pool/v2/index.html', 'Velkor', SITE_DESCRIPTION],
  ['/remove', 'remove/index.html', 'Remove Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/remove/v1', 'remove/v1/index.html', 'Remove Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/remove/v2', 'remove/v2/index.html', 'Remove Pool | Velkor', DEFAULT_DESCRIPTION],
  ['/swap', 'swap/index.html', 'Swap | Velkor', DEFAULT_DESCRIPTION],
  ['/topstats', null, '', ''],
  ['/word', 'word/index.html', 'Velkor', SITE_DESCRIPTION],
]

const attr = (html: string, re: RegExp) => html.match(re)?.[1]
const metaContent = (html: string, key: string) => attr(html, new RegExp(`<meta (?:name|property)="${key.replace(/[:]/g, '\\$&')}" content="([^"]*)"`))
const decodeEntities = (s: string) =>
  s
    .replace(/&amp;/g, '&')
    .replace(/&quot;/g, '"')
    .replace(/&#x27;/g, "'")
const pageData = (html: string) => JSON.parse(attr(html, /<script id="__NEXT_DATA__" type="application\/json"[^>]*>(.*?)<\/script>/s)!)
const shells = ROUTES.filter(([, shell]) => shell !== null) as [string, string, string, string][]

describe('tree', () => {
  test('top level is exactly the 27 allowed entries', () => {
    const top = readdirSync(site).sort()
    expect(top).toEqual(
      [
        '.well-known',
        '404',
        '404.html',
        '451',
        '_next',
        'add',
        'burn',
        'des10.js',
        'docs',
        'dots10.js',
        'earn',
        'favicon.ico',
        'find',
        'fonts',
        verificationPage,
        'images',
        'increase',
        'index.html',
        'info',
        'launch',
        'logo.png',
        'manifest.json',
        'pool',
        'remove',
        'robots.txt',
        'swap',
        'word',
      ].sort(),
    )
  })

  test('the server allow-list equals the top level plus the root', () => {
    // the list the server's build packs, made here from this tree by the same tool, plus any the server builds left
    const made = path.join(mkdtempSync(path.join(tmpdir(), 'allow-list-')), 'allowed_top_level.txt')
    execFileSync('python3', [
      path.join(repoRoot, 'secure-server', 'tools', 'pack_site.py'),
      '--site',
      site,
      '--image',
      `${made}.img`,
      '--allowed-top-level',
      made,
    ])
    const built = ['release', 'debug'].map((mode) => path.join(repoRoot, 'secure-server', 'build', mode, 'allowed_top_level.txt')).filter(existsSync)
    for (const list of [made, ...built]) {
      const allowed = readFileSync(list, 'utf8')
        .split('\n')
        .filter((l, i, all) => i < all.length - 1 || l !== '')
      expect(new Set(allowed)).toEqual(new Set(['', ...readdirSync(site)]))
    }
  })

  test('one build id, 21 letters and digits, and no leftover build folder', () => {
    expect(buildId).toMatch(/^[A-Za-z0-9]{21}$/)
    expect(existsSync(path.join(site, '_next', buildId))).toBe(false)
    expect(readdirSync(path.join(site, '_next', 'data'))).toEqual([buildId])
    for (const [, shell] of shells) expect(pageData(text(shell)).buildId, shell).toBe(buildId)
  })

  test('404.html and 404/index.html are identical', () => {
    expect(read('404.html').equals(read('404/index.html'))).toBe(true)
  })

  test('every file a shell or the build manifest names exists', () => {
    const named = new Set<string>()
    for (const [, shell] of shells) {
      for (const m of text(shell).matchAll(/(?:src|href)="(\/[^"]*)"/g)) named.add(decodeURIComponent(m[1]).slice(1))
    }
    for (const [key, list] of Object.entries(build)) {
      if (key.startsWith('/')) for (const f of list as string[]) named.add(`_next/${f}`)
    }
    const missing = [...named].filter((f) => !files.includes(f))
    expect(missing).toEqual([])
  })

  test('page chunks are named after their routes with a 16-digit hash', () => {
    expect(files.some((f) => /^_next\/static\/chunks\/pages\/_app-[0-9a-f]{16}\.js$/.test(f))).toBe(true)
    for (const route of (build.sortedPages as string[]).filter((r) => r !== '/_app')) {
      const name = route === '/' ? 'index' : route.slice(1)
      const chunk = (build[route] as string[]).at(-1)
      expect(chunk, route).toMatch(new RegExp(`^static/chunks/pages/${name.replace(/[[\]]/g, '\\$&')}-[0-9a-f]{16}\\.js$`))
    }
  })
})

describe('manifests', () => {
  test('sortedPages lists the 37 pages and the static-data manifest the two data routes', () => {
    expect(build.sortedPages).toHaveLength(37)
    expect(new Set(build.sortedPages)).toEqual(new Set([...ROUTES.map(([r]) => r), '/_app', '/_error']))
    expect(build.__rewrites).toEqual({ beforeFiles: [], afterFiles: [], fallback: [] })
    expect([...ssg].sort()).toEqual(['/', '/info/[chainName]/tokens/[address]'])
  })

  test('the root page data file holds the 78 bytes of the empty dehydrated state', () => {
    expect(text(`_next/data/${buildId}/index.json`)).toBe('{"pageProps":{"dehydratedState":{"mutations":[],"queries":[]}},"__N_SSG":true}')
    expect(files.filter((f) => f.startsWith('_next/data/'))).toEqual([`_next/data/${buildId}/index.json`])
  })
})

describe('shells', () => {
  test('routes without a shell have none', () => {
    expect(files.some((f) => f.startsWith('topstats'))).toBe(false)
    expect(files.some((f) => f.startsWith('info/[chainName]/tokens/[address]'))).toBe(false)
  })

  test.each(shells)('%s: shell %s has its title, description and page data', (route, shell, title, description) => {
    const html = text(shell)
    expect(html.startsWith('<!DOCTYPE html><html translate="no">')).toBe(true)
    expect(attr(html, /<title>([^<]*)<\/title>/)).toBe(title)
    expect(decodeEntities(metaContent(html, 'description')!)).toBe(description)
    expect(metaContent(html, 'next-head-count')).toBe('12')
    expect(metaContent(html, 'robots')).toBe('index,follow')
    expect(metaContent(html, 'twitter:card')).toBe('summary_large_image')
    expect(metaContent(html, 'og:image')).toBe(new URL('/logo.png', deployment.site.publicUrl).toString())
    const data = pageData(html)
    expect(data.page).toBe(route)
    expect(data.query).toEqual({})
    expect(data.isFallback).toBe(false)
    expect(data.scriptLoader).toEqual([])
    if (route === '/') {
      expect(data.props).toEqual({ pageProps: { dehydratedState: { mutations: [], queries: [] } }, __N_SSG: true })
      expect(data.gsp).toBe(true)
    } else {
      expect(data.props).toEqual({ pageProps: {} })
      expect([data.nextExport, data.autoExport]).toEqual([true, true])
    }
  })

  test('a shell carries the theme script, version label, tag-manager frame and overlay root', () => {
    const html = text('swap/index.html')
    const root = attr(html, /<div id="__next">(.*?)<\/div><script id="__NEXT_DATA__"/s)!
    expect(root).toMatch(/^<script>.*localStorage\.getItem\('theme'\).*<\/script><div class="[^"]*">v4\.7<\/div>$/s)
    expect(html).toContain(`${deployment.csp.tagManagerOrigin}/ns.html?id=${deployment.site.tagManagerId}`)
    expect(deployment.site.tagManagerId).toMatch(/^GTM-[A-Z0-9]{7}$/)
    expect(html).toMatch(/<div id="portal-root"><\/div><\/body><\/html>$/)
    expect(html).toContain("font-family:'Basel';src:url('/fonts/Basel-Grotesk-Book.woff2')")
    expect(html).toMatch(/<style data-styled/)
  })

  test('no outside style sheet can hold up the page: the shells only preload the web-font sheet', () => {
    for (const [, shell] of shells) {
      const html = text(shell)
      const sheets = [...html.matchAll(/<link rel="stylesheet" href="([^"]*)"/g)].map((m) => m[1])
      expect(
        sheets.every((href) => href.startsWith('/_next/static/css/')),
        shell,
      ).toBe(true)
      if (deployment.services.fontStyleSheet) {
        expect(html).toContain(`<link rel="preload" as="style" href="${deployment.services.fontStyleSheet.replace(/&/g, '&amp;')}"/>`)
      }
    }
  })

  test('bracketed chunks are referenced URL-encoded', () => {
    expect(text('info/[chainName]/index.html')).toMatch(/src="\/_next\/static\/chunks\/pages\/info\/%5BchainName%5D-[0-9a-f]{16}\.js"/)
  })
})

describe('top-level resources', () => {
  test('manifest.json parses and its icons exist', () => {
    const manifest = JSON.parse(text('manifest.json'))
    expect(Object.keys(manifest)).toEqual([
      'short_name',
      'name',
      'description',
      'homepage_url',
      'start_url',
      'display',
      'theme_color',
      'background_color',
      'orientation',
      'icons',
      'iconPath',
    ])
    expect(manifest.homepage_url).toBe(deployment.site.publicUrl)
    for (const icon of manifest.icons) expect(files).toContain(icon.src)
    expect(files).not.toContain('images/pcb.png')
  })

  test.each([
    ['robots.txt', '# https://www.robotstxt.org/robotstxt.html\nUser-agent: *\nDisallow:\n'],
    [verificationPage, `google-site-verification: ${verificationPage}\n`],
    ['.well-known/walletconnect.txt', deployment.site.walletConnectVerification],
  ])('%s holds its exact bytes', (name, content) => {
    expect(text(name)).toBe(content)
  })

  test('sizes fixed by format: robots 67, verification page 54, walletconnect 101 bytes', () => {
    expect([read('robots.txt').length, read(verificationPage).length, read('.well-known/walletconnect.txt').length]).toEqual([67, 54, 101])
  })

  test('favicon.ico and logo.png are one 600×600 progressive JPEG', () => {
    const icon = read('favicon.ico')
    expect(icon.equals(read('logo.png'))).toBe(true)
    expect(icon.subarray(0, 2).toString('hex')).toBe('ffd8')
    const sof2 = icon.indexOf(Buffer.from([0xff, 0xc2]))
    expect(sof2).toBeGreaterThan(0)
    expect([icon.readUInt16BE(sof2 + 5), icon.readUInt16BE(sof2 + 7)]).toEqual([600, 600])
  })

  test('images: menu logo, chain logos and a picture per deployment token', () => {
    expect(read('images/logo.gif').subarray(0, 6).toString()).toBe('GIF89a')
    for (const id of ['1', '56', '137', '369', '42161', '42161-1']) expect(files).toContain(`images/chains/${id}.png`)

    const { getAddress } = require('viem')
    for (const entry of Object.values(deployment.tokens)) {
      const address = tokenAddress(entry)
      if (address) expect(files).toContain(`images/${deployment.chain.id}/tokens/${getAddress(address)}.png`)
    }
  })

  test('the web font is WOFF2 and the drawing library is p5 1.1.9', () => {
    expect(read('fonts/Basel-Grotesk-Book.woff2').subarray(0, 4).toString()).toBe('wOF2')
    const p5 = readFileSync(require.resolve('p5/lib/p5.min.js'))
    expect(createHash('sha256').update(read('des10.js')).digest('hex')).toBe(createHash('sha256').update(p5).digest('hex'))
    expect(p5.subarray(0, 40).toString()).toContain('1.1.9')
  })

  test('the release checklist is there', () => {
    expect(statSync(path.join(site, 'docs/MAC_NOTARIZATION_CHECKLIST.md')).size).toBeGreaterThan(1000)
  })
})
