// The info pages in Chromium against the devnet's analytics service (with a
// day of past trading): figures equal the service's and the chain's, tables
// sort and page, search finds tokens and pairs, a failing source shows the
// empty state, and a swap made on chain from an account no other file uses
// shows in the pair's and the token's pages once the service has indexed it.
import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { isUnexpectedCspViolation } from '../harness.mjs'
import { chainTvl } from './info/chainFigures.mjs'
import { swapNativeOnChain, toRaw } from './info/chainSwap.mjs'
import { serviceHead, subgraph } from './info/service.mjs'
import { accounts, openPage, settings, startStack, waitUntil } from './fixtures.mjs'

let stack
before(async () => {
  stack = await startStack()
})
after(async () => {
  await stack?.browser.close()
  await stack?.server.stop()
})

// A 1×1 transparent picture for the logo hosts, which the devnet cannot reach.
const PIXEL = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==', 'base64')

/** A page whose logo hosts answer, recording uncaught errors and every console error with its source. */
async function infoPage() {
  const context = await stack.browser.newContext()
  for (const host of [settings.services.tokenImageHost, settings.services.tokenLogoRepository]) {
    if (host) await context.route(`${new URL(host).origin}/**`, (route) => route.fulfill({ status: 200, contentType: 'image/png', body: PIXEL }))
  }
  const { page, problems } = await openPage(context)
  const consoleErrors = []
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push({ text: m.text(), url: m.location().url })
  })
  return { context, page, problems, consoleErrors }
}

/** Console errors other than the server's refusal of the tag manager and outside hosts the devnet cannot reach. */
const faults = (consoleErrors) =>
  consoleErrors.filter(
    (e) =>
      !(e.text.startsWith('Failed to load resource') && e.url && !e.url.startsWith('http://127.0.0.1')) &&
      !(/Content Security Policy/.test(e.text) && !isUnexpectedCspViolation(e.text, settings.csp.tagManagerOrigin)),
  )

const clean = ({ problems, consoleErrors }) => {
  assert.deepEqual(problems.errors, [])
  assert.deepEqual(faults(consoleErrors), [])
  assert.deepEqual(problems.console.filter((m) => isUnexpectedCspViolation(m.text, settings.csp.tagManagerOrigin)), [])
}

const url = (path) => `${stack.server.base}${path}`
const dataValue = async (locator) => Number(await locator.getAttribute('data-value'))
const close = (a, b, what) => assert.ok(Math.abs(a - b) <= 1e-9 * Math.max(Math.abs(a), Math.abs(b)), `${what}: ${a} vs ${b}`)

describe('info pages', () => {
  test('the overview shows the service’s TVL and volume, and the TVL is the chain’s', async () => {
    const view = await infoPage()
    const { page } = view
    await page.goto(url('/info/'))
    const tvl = page.getByTestId('overview-tvl')
    await page.waitForFunction(() => document.querySelector('[data-testid=overview-tvl]')?.hasAttribute('data-value'))
    const head = await serviceHead()
    const block = `0x${head.toString(16)}`
    const { factories, velkorDayDatas, pools } = await subgraph(`{
      factories(first: 1) { totalValueLockedUSD }
      velkorDayDatas(first: 1, orderBy: date, orderDirection: desc) { date volumeUSD }
      pools(first: 1000) { id token0 { id } token1 { id } }
    }`)
    const shownTvl = await dataValue(tvl)
    assert.equal(shownTvl, Number(factories[0].totalValueLockedUSD))
    close(shownTvl, await chainTvl(pools.map((p) => ({ id: p.id, token0: p.token0.id, token1: p.token1.id })), block), 'TVL against the chain')
    await page.waitForFunction(() => document.querySelector('[data-testid=overview-volume]')?.hasAttribute('data-value'))
    const shownVolume = await dataValue(page.getByTestId('overview-volume'))
    // the chart's days are filled with volume 0 up to yesterday, so its last day is the service's
    // latest day when that is today or yesterday, else an empty day
    const today = Math.floor(Date.now() / 1000 / 86_400)
    const latest = velkorDayDatas[0]
    assert.equal(shownVolume, Math.round(latest.date / 86_400) >= today - 1 ? Number(latest.volumeUSD) : 0)
    assert.ok(shownVolume > 0, 'the laid-down day of trading shows a volume')
    // the charts draw (no empty state) and the tables fill
    await page.getByTestId('overview-tvl-card').locator('svg.recharts-surface').waitFor()
    await page.getByTestId('token-row').first().waitFor()
    await page.getByTestId('pool-row').first().waitFor()
    await page.getByTestId('transaction-row').first().waitFor()
    clean(view)
    await view.context.close()
  })

  test('the token table sorts by each direction and the transaction table pages and filters', async () => {
    const view = await infoPage()
    const { page } = view
    await page.goto(url('/info/tokens/'))
    await page.locator('#info-tokens-title').waitFor()
    const rows = page.getByTestId('token-table').getByTestId('token-row')
    await rows.first().waitFor()
    const { tokens } = await subgraph('{ tokens(first: 50, orderBy: totalValueLockedUSD, orderDirection: desc) { id totalValueLockedUSD } }')
    const hrefsByTvl = tokens.slice(0, 10).map((t) => `/info/tokens/?address=${t.id}`)
    const table = page.getByTestId('token-table')
    await table.getByRole('button', { name: 'TVL' }).click()
    assert.deepEqual(await rows.evaluateAll((els) => els.map((e) => e.getAttribute('href'))), hrefsByTvl)
    await table.getByRole('button', { name: 'TVL ↓' }).click()
    const ascending = [...tokens].reverse().slice(0, 10).map((t) => `/info/tokens/?address=${t.id}`)
    assert.deepEqual(await rows.evaluateAll((els) => els.map((e) => e.getAttribute('href'))), ascending)

    await page.goto(url('/info/pairs/'))
    await page.locator('#info-pools-title').waitFor()
    const { pools } = await subgraph('{ pools(first: 50) { id } }')
    await page.getByTestId('pool-row').first().waitFor()
    assert.equal(await page.getByTestId('pool-row').count(), Math.min(10, pools.length))

    await page.goto(url('/info/'))
    const txTable = page.getByTestId('transaction-table')
    await txTable.getByTestId('transaction-row').first().waitFor()
    const { transactions } = await subgraph(`{ transactions(first: 500, orderBy: timestamp, orderDirection: desc) {
      mints { amountUSD } swaps { amountUSD } burns { amountUSD } } }`)
    const events = transactions.flatMap((t) => [...t.mints, ...t.swaps, ...t.burns]).filter((e) => Number(e.amountUSD) > 0)
    const pages = Math.ceil(events.length / 10)
    assert.ok(pages >= 2, `a day of trading gives more than one page (${events.length} events)`)
    await txTable.getByText(`Page 1 of ${pages}`).waitFor()
    await txTable.getByRole('button', { name: 'Next page' }).click()
    await txTable.getByText(`Page 2 of ${pages}`).waitFor()
    const swaps = events.length - transactions.flatMap((t) => [...t.mints, ...t.burns]).filter((e) => Number(e.amountUSD) > 0).length
    await txTable.getByRole('button', { name: 'Swaps', exact: true }).click()
    await txTable.getByText(`Page 1 of ${Math.ceil(swaps / 10)}`).waitFor()
    assert.ok((await txTable.getByTestId('transaction-row').allTextContents()).every((t) => t.startsWith('Swap ')))
    clean(view)
    await view.context.close()
  })

  test('a token page and a pair page show their figures', async () => {
    const view = await infoPage()
    const { page } = view
    const { pools, bundles } = await subgraph(`{
      pools(first: 1, orderBy: totalValueLockedUSD, orderDirection: desc) { id feeTier token0 { id symbol name derivedETH } token1 { id symbol } }
      bundles(first: 1) { ethPriceUSD }
    }`)
    const pool = pools[0]
    await page.goto(url(`/info/tokens/?address=${pool.token0.id}`))
    await page.locator('#info-token-name-title').getByText(pool.token0.name, { exact: true }).waitFor()
    await page.waitForFunction(() => document.querySelector('[data-testid=token-price]')?.hasAttribute('data-value'))
    close(await dataValue(page.getByTestId('token-price')), Number(pool.token0.derivedETH) * Number(bundles[0].ethPriceUSD), 'token price')
    await page.getByTestId('token-chart-card').locator('svg.recharts-surface').waitFor()
    await page.getByTestId('token-chart-card').getByRole('button', { name: 'Price' }).click()
    await page.getByTestId('candle-chart').locator('canvas').first().waitFor()
    await page.getByTestId('pool-table').getByTestId('pool-row').first().waitFor()

    await page.goto(url(`/info/pairs/?address=${pool.id}`))
    await page.locator('#info-pool-pair-title').getByText(`${pool.token0.symbol} / ${pool.token1.symbol}`).waitFor()
    await page.locator('#info-pool-pair-title').getByText(`${pool.feeTier / 10_000}%`).waitFor()
    await page.getByTestId('pool-tvl').locator('[data-value]').waitFor()
    await page.getByTestId('pair-price0').getByText(new RegExp(`^1 ${pool.token0.symbol} =`)).waitFor()
    await page.getByTestId('transaction-table').getByTestId('transaction-row').first().waitFor()
    await page.getByTestId('pool-chart-card').getByRole('button', { name: 'Liquidity' }).click()
    await page.getByTestId('liquidity-depth').getByText('Current Price').waitFor()
    clean(view)
    await view.context.close()
  })

  test('search finds a token by symbol and by address, and a pair by its address', async () => {
    const view = await infoPage()
    const { page } = view
    const { pools } = await subgraph('{ pools(first: 1, orderBy: totalValueLockedUSD, orderDirection: desc) { id token0 { id symbol name } token1 { symbol } } }')
    const [pool] = pools
    await page.goto(url('/info/'))
    const box = page.getByPlaceholder('Search liquidity pairs or tokens')
    await box.fill(pool.token0.symbol.toLowerCase())
    const menu = page.getByTestId('info-search-menu')
    await menu.getByTestId('search-token').getByText(`${pool.token0.name} (${pool.token0.symbol})`, { exact: true }).waitFor()
    await box.fill(pool.token0.id)
    await menu.getByTestId('search-token').getByText(`${pool.token0.name} (${pool.token0.symbol})`, { exact: true }).waitFor()
    await box.fill(pool.id)
    const pairRow = menu.getByTestId('search-pool').filter({ hasText: `${pool.token0.symbol} / ${pool.token1.symbol}` })
    await pairRow.waitFor()
    await pairRow.click()
    await page.waitForURL((u) => u.pathname === '/info/pairs/' && u.searchParams.get('address') === pool.id)
    await page.locator('#info-pool-pair-title').waitFor()
    clean(view)
    await view.context.close()
  })

  test('a swap made on chain shows in the pair’s and the token’s pages, which move by its value', async () => {
    const trader = accounts[6]
    const pool = settings.devnet.pools.find((p) => p.tokens.includes('wpls') && p.tokens.includes('dtoken') && p.fee === 2500)
    const poolId = pool.address.toLowerCase()
    const tokenId = settings.tokens.dtoken.address.toLowerCase()
    const view = await infoPage()
    const { page, context } = view
    // One fixed clock for every load, so the figures before and after are taken against the
    // same past blocks and differ by the swap alone.
    await context.clock.setFixedTime(Date.now())
    const figure = async (testId) => {
      const locator = page.getByTestId(testId).locator('[data-value]')
      await locator.waitFor()
      return dataValue(locator)
    }
    const openPool = () => page.goto(url(`/info/pairs/?address=${poolId}`))
    const openToken = () => page.goto(url(`/info/tokens/?address=${tokenId}`))
    await openPool()
    const poolVolumeBefore = await figure('pool-volume')
    await openToken()
    const tokenVolumeBefore = await figure('token-volume')
    const tokenTxBefore = await figure('token-tx-count')

    const swap = await swapNativeOnChain({ from: trader, pool, amountIn: 1_000n * 10n ** 18n })
    await waitUntil(async () => (await serviceHead()) >= swap.block, `the service to index block ${swap.block}`, { timeout: 60_000, every: 250 })
    // the service's record of the swap is the chain's to the raw unit
    const { transaction, pool: indexed } = await subgraph(`{
      transaction(id: "${swap.hash}") { swaps { amount0 amount1 amountUSD origin } }
      pool(id: "${poolId}") { token0 { symbol decimals } token1 { symbol decimals } }
    }`)
    const [recorded] = transaction.swaps
    assert.equal(toRaw(recorded.amount0, Number(indexed.token0.decimals)), swap.amount0)
    assert.equal(toRaw(recorded.amount1, Number(indexed.token1.decimals)), swap.amount1)
    assert.equal(recorded.origin.toLowerCase(), trader.toLowerCase())
    const usd = Number(recorded.amountUSD)
    assert.ok(usd > 0)

    const rowOf = () => page.getByTestId('transaction-table').getByTestId('transaction-row').filter({ has: page.locator(`a[href$="${swap.hash}"]`) })
    // the wrapped native token went in (positive amount), the other token came out
    const [paid, received] = swap.amount0 > 0n ? [indexed.token0.symbol, indexed.token1.symbol] : [indexed.token1.symbol, indexed.token0.symbol]
    const checkRow = async () => {
      const row = rowOf()
      await row.waitFor()
      assert.match(await row.textContent(), new RegExp(`^Swap ${paid} for ${received}`))
      assert.equal(Number(await row.getAttribute('data-amount0')), Number(recorded.amount0))
      assert.equal(Number(await row.getAttribute('data-amount1')), Number(recorded.amount1))
      assert.equal(Number(await row.getAttribute('data-value')), usd)
      assert.equal(await row.locator(`a[href$="${trader.toLowerCase()}"], a[href$="${trader}"]`).count(), 1)
    }
    // a figure differs from its earlier value by the swap's, up to the rounding of the running totals
    const movedBy = (after, before, what) =>
      assert.ok(Math.abs(after - before - usd) <= 1e-9 * Math.max(Math.abs(after), 1), `${what}: ${before} → ${after}, swap ${usd}`)

    await openPool()
    await checkRow()
    movedBy(await figure('pool-volume'), poolVolumeBefore, 'pair volume 24H')
    await openToken()
    await checkRow()
    movedBy(await figure('token-volume'), tokenVolumeBefore, 'token volume 24H')
    assert.equal(await figure('token-tx-count'), tokenTxBefore + 1)
    clean(view)
    await context.close()
  })

  test('a failing analytics source shows the empty state, not a crash', async () => {
    const view = await infoPage()
    const { page, context, problems } = view
    await context.route(`${new URL(settings.services.subgraphV3).origin}/**`, (route) => route.fulfill({ status: 500, contentType: 'text/plain', body: 'down' }))
    await page.goto(url('/info/'))
    await page.getByTestId('overview-tvl-card').getByText('Chart data unavailable').waitFor()
    await page.getByTestId('overview-volume-card').getByText('Chart data unavailable').waitFor()
    assert.equal(await page.getByTestId('info-unavailable').filter({ hasText: 'Data unavailable right now' }).count(), 2)
    await page.getByRole('heading', { name: 'Velkor Info & Analytics' }).waitFor()
    assert.deepEqual(problems.errors, [])
    await context.close()
  })
})
