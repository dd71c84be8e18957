import assert from 'node:assert/strict'
import { readFileSync } from 'node:fs'
import path from 'node:path'
import { after, before, describe, test } from 'node:test'
import {
  isTagManagerRefusal,
  isUnexpectedCspViolation,
  openPage,
  pageRendered,
  recordToasts,
  repoRoot,
  startBrowser,
  startServer,
  within,
} from './harness.mjs'

const deployment = JSON.parse(
  readFileSync(path.join(repoRoot, 'config', 'deployments', `${process.env.DEPLOYMENT || 'production'}.json`), 'utf8'),
)
const tagManagerOrigin = deployment.csp.tagManagerOrigin
// The shell writes the tag-manager loader only for a well-formed container id.
const tagManagerLoads = /^GTM-[A-Z0-9]{7}$/.test(deployment.site.tagManagerId ?? '')

// [address, title once the application has rendered]
const ROUTES = [
  ['/', 'Swap | Velkor'],
  ['/swap/', 'Swap | Velkor'],
  ['/404/', '404 | Velkor'],
  ['/451/', 'Velkor'],
  ['/add/', 'Add Pool | Velkor'],
  ['/add/v1/', 'Add Pool | Velkor'],
  ['/add/v2/', 'Add Pool | Velkor'],
  ['/burn/', 'Velkor'],
  ['/earn/', 'Velkor'],
  ['/earn/history/', 'Velkor'],
  ['/find/', 'Import Pool | Velkor'],
  ['/find/v1/', 'Velkor'],
  ['/increase/', 'Velkor'],
  ['/info/', 'Overview - Info | Velkor'],
  ['/info/pairs/', 'Pair - Info | Velkor'],
  ['/info/tokens/', 'Token - Info | Velkor'],
  ['/info/%5BchainName%5D/', 'Velkor'],
  ['/info/%5BchainName%5D/pairs/', 'Velkor'],
  ['/info/%5BchainName%5D/tokens/', 'Velkor'],
  ['/info/%5BchainName%5D/pairs/%5Baddress%5D/', 'Velkor'],
  ['/launch/', 'Velkor'],
  ['/launch/step1/', 'Velkor'],
  ['/launch/step2/', 'Velkor'],
  ['/launch/step3/', 'Velkor'],
  ['/launch/step4/', 'Velkor'],
  ['/pool/', 'Pool | Velkor'],
  ['/pool/id/', 'Velkor'],
  ['/pool/v1/', 'Velkor'],
  ['/pool/v2/', 'Velkor'],
  ['/remove/', 'Remove Pool | Velkor'],
  ['/remove/v1/', 'Remove Pool | Velkor'],
  ['/remove/v2/', 'Remove Pool | Velkor'],
  ['/word/', 'Velkor'],
]

let server
let browser

before(async () => {
  server = await startServer()
  browser = await startBrowser()
})

after(async () => {
  await browser?.close()
  const code = await server?.stop()
  assert.equal(code, 0, `server exit status\n${server?.log()}`)
})

async function withPage(fn, contextOptions = {}) {
  const context = await browser.newContext(contextOptions)
  try {
    const { page, problems } = await openPage(context)
    await fn(page, problems)
  } finally {
    await context.close()
  }
}

const appRendered = (page) =>
  page.waitForFunction(
    () => document.querySelector('nav[aria-label="main menu"]') || document.body.innerText.includes('Unavailable for legal reasons'),
    undefined,
    { timeout: 15000 },
  )

/**
 * The page's start-up ends with its after-interactive scripts: the drawing
 * library makes the background canvas and the tag manager's script is
 * refused. Errors and policy violations of the start-up have come by then.
 */
async function startedUp(page, problems) {
  await page.waitForSelector('canvas', { state: 'attached', timeout: 15000 })
  if (!tagManagerLoads) return
  await within(
    new Promise((resolve) => {
      const refused = (text) => isTagManagerRefusal(text, tagManagerOrigin)
      if (problems.console.some((m) => refused(m.text))) return resolve()
      const listener = (msg) => refused(msg.text()) && (page.off('console', listener), resolve())
      page.on('console', listener)
    }),
    'the tag manager refused',
  )
}

describe('page loads', () => {
  test('every route loads with its title, no uncaught error and no policy violation', async () => {
    await withPage(async (page, problems) => {
      for (const [address, title] of ROUTES) {
        problems.errors.length = 0
        problems.console.length = 0
        const response = await page.goto(server.base + address)
        assert.equal(response.status(), 200, address)
        await appRendered(page)
        await page.waitForFunction((t) => document.title === t, title, { timeout: 5000 }).catch(() => undefined)
        assert.equal(await page.title(), title, address)
        await startedUp(page, problems)
        assert.deepEqual(problems.errors, [], `${address}: uncaught errors`)
        const violations = problems.console.filter((m) => isUnexpectedCspViolation(m.text, tagManagerOrigin))
        assert.deepEqual(violations, [], `${address}: policy violations`)
      }
    })
  })

  test('a dynamic address gets the root shell with 200, /topstats the not-found page with 404', async () => {
    await withPage(async (page) => {
      const dynamic = await page.goto(`${server.base}/info/pulse/pairs`)
      assert.equal(dynamic.status(), 200)
      assert.match(await dynamic.text(), /"page":"\/"/)
      await appRendered(page)
      const missing = await page.goto(`${server.base}/topstats`)
      assert.equal(missing.status(), 404)
      await page.waitForSelector('text=Oops, page not found.')
    })
  })
})

describe('frame', () => {
  test('client-side navigation through the menu keeps the page', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      await page.evaluate(() => (window.__sameLoad = true))
      for (const [label, url, title] of [
        ['Liquidity', '/pool/', 'Pool | Velkor'],
        ['Info', '/info/', 'Overview - Info | Velkor'],
        ['Word', '/word/', 'Velkor'],
        ['Swap', '/swap/', 'Swap | Velkor'],
      ]) {
        await page.click(`nav[aria-label="main menu"] >> text="${label}"`)
        await page.waitForURL(`${server.base}${url}`)
        await page.waitForFunction((t) => document.title === t, title)
      }
      assert.equal(await page.evaluate(() => window.__sameLoad), true)
    }, { viewport: { width: 1280, height: 800 } })
  })

  test('the not-found button leads to the swap page without a page load', async () => {
    await withPage(async (page) => {
      const res = await page.goto(`${server.base}/images/pcb.png`)
      assert.equal(res.status(), 404)
      await page.waitForSelector('text=Back To Swap')
      await page.evaluate(() => (window.__sameLoad = true))
      await page.click('text=Back To Swap')
      await page.waitForURL(`${server.base}/`)
      await page.waitForFunction(() => document.title === 'Swap | Velkor')
      assert.equal(await page.evaluate(() => window.__sameLoad), true)
    })
  })

  test('/451 has no menu but keeps the version label and the background canvas', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/451`)
      await page.waitForSelector('text=Unavailable for legal reasons')
      await page.waitForSelector('canvas', { state: 'attached', timeout: 15000 })
      assert.equal(await page.locator('nav[aria-label="main menu"]').count(), 0)
      assert.equal(await page.locator('text=v4.7').count(), 1)
    })
  })

  test('the canvas lies behind the content and never takes a click', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      const canvas = await page.waitForSelector('canvas', { state: 'attached', timeout: 15000 })
      const style = await canvas.evaluate((c) => {
        const s = getComputedStyle(c)
        return { zIndex: s.zIndex, pointerEvents: s.pointerEvents, position: s.position }
      })
      assert.deepEqual(style, { zIndex: '-1', pointerEvents: 'none', position: 'fixed' })
      // Anything at a point of the window is hit before the canvas.
      const hits = await page.evaluate(() =>
        [[5, 5], [innerWidth / 2, innerHeight / 2], [innerWidth - 5, innerHeight - 5]].map(([x, y]) => document.elementFromPoint(x, y)?.tagName),
      )
      assert.ok(!hits.includes('CANVAS'), `hit ${hits}`)
      // The sketch script loads before the drawing library (both at the top
      // level: a chunk whose content hash ends in 10 is not one of them).
      const order = await page.evaluate(() => [...document.scripts].map((s) => s.getAttribute('src')).filter((s) => /^\/[a-z]+10\.js$/.test(s ?? '')))
      assert.deepEqual(order, ['/dots10.js', '/des10.js'])
    }, { viewport: { width: 1280, height: 800 } })
  })
})

describe('quote workers', () => {
  test('two quote workers start with the application', async () => {
    await withPage(async (page, problems) => {
      const started = []
      const two = new Promise((resolve) => page.on('worker', (w) => started.push(w) === 2 && resolve()))
      await page.goto(`${server.base}/earn/`)
      await appRendered(page)
      await within(two, 'two quote workers')
      const urls = page.workers().map((w) => w.url())
      assert.equal(urls.length, 2, urls.join(' '))
      for (const url of urls) assert.match(url, /\/_next\/static\/chunks\/quote-worker\.[0-9a-f]{16}\.js$/)
      assert.deepEqual(problems.errors, [])
    })
  })
})

describe('menu controls', () => {
  test('settings opens a dialog that the close button dismisses', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      await page.click('#open-settings-dialog-button-VELKOR')
      await page.waitForSelector('[role=dialog] >> text=Settings')
      await page.click('[aria-label="Close the dialog"]')
      await page.waitForSelector('[role=dialog]', { state: 'detached' })
      await page.click('#open-settings-dialog-button-VELKOR')
      await page.waitForSelector('[role=dialog]')
      await page.mouse.click(5, 300)
      await page.waitForSelector('[role=dialog]', { state: 'detached' })
    })
  })

  test('the bar hides on scrolling down, shows on scrolling up; the top button appears past 500 px', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      await page.evaluate(() => {
        const filler = document.createElement('div')
        filler.style.height = '5000px'
        document.getElementById('__next').appendChild(filler)
      })
      // The bar slides away and back: wait for where its move ends.
      const barShown = (shown) =>
        page.waitForFunction(
          (s) => (Math.round(document.querySelector('nav[aria-label="main menu"]').getBoundingClientRect().bottom) > 0) === s,
          shown,
          { timeout: 5000 },
        )
      await page.mouse.wheel(0, 800)
      await page.waitForFunction(() => window.scrollY >= 700)
      await barShown(false)
      await page.waitForSelector('[aria-label="Scroll to top"]')
      await page.mouse.wheel(0, -200)
      await barShown(true)
      await page.click('[aria-label="Scroll to top"]')
      await page.waitForFunction(() => window.scrollY === 0)
    }, { viewport: { width: 1280, height: 800 } })
  })

  test('an injected wallet connects, shows the short account and follows its chain in the address bar', async () => {
    await withPage(async (page) => {
      await page.addInitScript(() => {
        const listeners = {}
        const account = '0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07'
        window.__emitWallet = (event, value) => (listeners[event] ?? []).forEach((f) => f(value))
        window.ethereum = {
          isMetaMask: false,
          on: (e, f) => (listeners[e] = [...(listeners[e] ?? []), f]),
          removeListener: (e, f) => (listeners[e] = (listeners[e] ?? []).filter((g) => g !== f)),
          request: async ({ method }) => {
            if (method === 'eth_requestAccounts' || method === 'eth_accounts') return [account]
            if (method === 'eth_chainId') return '0x171'
            if (method === 'wallet_requestPermissions' || method === 'wallet_getPermissions') return [{ parentCapability: 'eth_accounts' }]
            throw Object.assign(new Error('unsupported'), { code: 4200 })
          },
        }
      })
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      await page.click('#connect-wallet-button')
      await page.click('[role=dialog] >> button:has-text("Injected")')
      await page.click('text=0x...1f07')
      await page.waitForSelector('[role=dialog] >> text=Welcome!')
      await page.click('[aria-label="Close the dialog"]')
      const before = await page.evaluate(() => history.length)
      await page.evaluate(() => window.__emitWallet('chainChanged', '0x171'))
      await page.waitForURL(`${server.base}/swap/?chain=pulse`)
      assert.equal(await page.evaluate(() => history.length), before)
    })
  })

  test('connecting without a browser wallet shows one toast however often it is tried', async () => {
    await withPage(async (page) => {
      await page.addInitScript(() => {
        // No wallet, but each look for one is counted.
        let wallet
        let lookups = 0
        Object.defineProperty(window, 'ethereum', {
          configurable: true,
          get: () => ((lookups += 1), wallet),
          set: (value) => (wallet = value),
        })
        window.__walletLookups = () => lookups
      })
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      const toasts = await recordToasts(page)
      await page.click('#connect-wallet-button')
      await page.click('[role=dialog] >> button:has-text("Injected")')
      await page.waitForSelector('[role=alert] >> text=No wallet found')
      const lookups = await page.evaluate(() => window.__walletLookups())
      await page.click('[role=dialog] >> button:has-text("Injected")')
      // The attempt looks for the wallet and fails in the same task; once the
      // page has rendered what that queued, any second toast would be there.
      await page.waitForFunction((n) => window.__walletLookups() > n, lookups)
      await pageRendered(page)
      assert.deepEqual(await toasts(), ['No wallet found'])
      assert.equal(await page.locator('[role=alert]', { hasText: 'No wallet found' }).count(), 1)
    })
  })

  test('small screens get the menu icon with its five links', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/swap/`)
      await appRendered(page)
      assert.equal(await page.locator('nav >> text="Word"').count(), 0)
      await page.click('[aria-label=Menu]')
      const labels = await page.$$eval('[role=menu] a', (as) => as.map((a) => a.textContent))
      assert.deepEqual(labels, ['Swap', 'Liquidity', 'Earn', 'Launch', 'Info'])
      await page.click('[role=menu] >> text=Earn')
      await page.waitForURL(`${server.base}/earn/`)
    }, { viewport: { width: 400, height: 800 } })
  })
})

describe('theme script', () => {
  // [stored theme, colour-scheme preference, data-theme set before the application starts]
  const CASES = [
    ['dark', 'light', 'dark'],
    ['light', 'dark', 'light'],
    ['system', 'dark', 'dark'],
    [null, 'light', 'light'],
  ]
  for (const [stored, scheme, expected] of CASES) {
    test(`stored ${stored} with a ${scheme} preference gives ${expected}`, async () => {
      await withPage(async (page) => {
        await page.addInitScript((value) => {
          if (value === null) localStorage.removeItem('theme')
          else localStorage.setItem('theme', value)
          new MutationObserver((records, observer) => {
            for (const r of records) {
              if (r.target !== document.documentElement) continue
              window.__firstTheme = {
                value: document.documentElement.getAttribute('data-theme'),
                beforeAppData: document.getElementById('__NEXT_DATA__') === null,
              }
              observer.disconnect()
              return
            }
          }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-theme"] })
        }, stored)
        await page.goto(`${server.base}/swap/`)
        await appRendered(page)
        assert.deepEqual(await page.evaluate(() => window.__firstTheme), { value: expected, beforeAppData: true })
      }, { colorScheme: scheme })
    })
  }
})

describe('scripture', () => {
  test('/word shows a verse with its reference after the button', async () => {
    await withPage(async (page) => {
      await page.goto(`${server.base}/word/`)
      await page.waitForSelector('text=WORD')
      assert.equal(await page.locator('[data-testid=verse]').count(), 0)
      await page.click('text=Read Words')
      const verse = await page.waitForSelector('[data-testid=verse]', { timeout: 15000 })
      const [quote, reference] = await verse.$$eval('p', (ps) => ps.map((p) => p.textContent))
      assert.match(quote, /^".+"$/s)
      assert.match(reference, /^— [1-3A-Z][A-Za-z ]+ \d+:\d+$/)
    })
  })
})
