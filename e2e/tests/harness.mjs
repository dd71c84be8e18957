// Starts the real server on a free loopback port and Debian's Chromium with a
// fresh profile; collects each page's uncaught errors and console messages.
import { spawn } from 'node:child_process'
import { createServer } from 'node:net'
import path from 'node:path'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'

const here = path.dirname(fileURLToPath(import.meta.url))
export const repoRoot = path.resolve(here, '..', '..')

const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
]

function freePort() {
  return new Promise((resolve, reject) => {
    const srv = createServer()
    srv.unref()
    srv.on('error', reject)
    srv.listen(0, '127.0.0.1', () => {
      const { port } = srv.address()
      srv.close(() => resolve(port))
    })
  })
}

/**
 * Resolves once the server reports `base` as its address on its error output,
 * which it writes only after its listener is bound; rejects if it cannot start,
 * exits first or stays silent for `timeoutMs`.
 */
function waitForServer(child, base, timeoutMs = 15000) {
  return new Promise((resolve, reject) => {
    let output = ''
    const done = (error) => {
      clearTimeout(timer)
      child.stderr.off('data', onOutput)
      child.off('exit', onExit)
      child.off('error', done)
      if (error) reject(error)
      else resolve()
    }
    const onOutput = (chunk) => {
      output += chunk
      if (output.includes(`server running at ${base}\n`)) done()
    }
    const onExit = (code, signal) => done(new Error(`server exited with ${code ?? signal} before listening`))
    const timer = setTimeout(() => done(new Error(`server did not report listening within ${timeoutMs} ms`)), timeoutMs)
    child.stderr.on('data', onOutput)
    child.once('exit', onExit)
    child.once('error', done)
  })
}

export async function startServer() {
  const bin = process.env.VELKOR_BIN ?? path.join(repoRoot, 'secure-server', 'build', 'release', 'velkor')
  const port = await freePort()
  const child = spawn(bin, [], {
    env: { PATH: process.env.PATH, PORT: String(port), NO_BROWSER: '1' },
    stdio: ['ignore', 'ignore', 'pipe'],
  })
  let log = ''
  child.stderr.on('data', (d) => (log += d))
  const base = `http://127.0.0.1:${port}`
  try {
    await waitForServer(child, base)
  } catch (error) {
    child.kill('SIGTERM')
    throw new Error(`${error.message}\n${log}`)
  }
  return {
    base,
    log: () => log,
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null) return resolve(child.exitCode)
        child.once('exit', (code) => resolve(code))
        child.kill('SIGTERM')
      }),
  }
}

export async function startBrowser({ args = [] } = {}) {
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: [...CHROMIUM_ARGS, ...args], headless: true })
}

// Outside hosts fail at once, as on a machine without a route, while the page's own
// requests go straight to 127.0.0.1: a request handler in the test process would
// hold every request of the page until that process gets to it.
export const NO_OUTSIDE_HOSTS = '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'

// The tag-manager library is refused by the server's script policy by design
// (no outside origin may supply scripts); every other violation is a fault.
export function isUnexpectedCspViolation(text, tagManagerOrigin) {
  return /Content Security Policy/i.test(text) && !isTagManagerRefusal(text, tagManagerOrigin)
}

export function isTagManagerRefusal(text, tagManagerOrigin) {
  return /Content Security Policy/i.test(text) && text.includes(`${tagManagerOrigin}/gtm.js`) && text.includes('script-src')
}

/** The promise's value, or a failure naming what did not happen in time. */
export function within(promise, what, timeoutMs = 15000) {
  let timer
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: not within ${timeoutMs} ms`)), timeoutMs)
  })
  return Promise.race([promise, late]).finally(() => clearTimeout(timer))
}

/** A page that records uncaught errors and console messages. */
export async function openPage(context) {
  const page = await context.newPage()
  const problems = { errors: [], console: [] }
  page.on('pageerror', (error) => problems.errors.push(String(error)))
  page.on('console', (msg) => problems.console.push({ type: msg.type(), text: msg.text() }))
  return { page, problems }
}

/**
 * Records the title of every toast the page shows from now on (also those
 * gone again by the time the test looks); returns a reader of the list.
 */
export async function recordToasts(page) {
  await page.evaluate(() => {
    const titles = (window.__toastTitles = [])
    const title = (alert) => (alert.querySelector('strong') ?? alert).textContent
    new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.addedNodes) {
          if (!(node instanceof Element)) continue
          if (node.matches('[role=alert]')) titles.push(title(node))
          for (const alert of node.querySelectorAll('[role=alert]')) titles.push(title(alert))
        }
      }
    }).observe(document.body, { childList: true, subtree: true })
  })
  return () => page.evaluate(() => window.__toastTitles)
}

/**
 * Resolves once the page has handled the messages posted before this call.
 * React schedules its renders as posted messages, so an update made by then
 * has been committed to the page.
 */
export function pageRendered(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const channel = new MessageChannel()
        channel.port1.onmessage = () => resolve()
        channel.port2.postMessage(null)
      }),
  )
}
