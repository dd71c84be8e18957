// The farms page on the devnet with test account [4]: every amount the page
// shows before signing is what the chain then does, to the raw unit.
import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { pageRendered, recordToasts } from '../harness.mjs'
import { accounts, connect, newWalletContext, openPage, startStack, token, waitUntil } from './fixtures.mjs'
import {
  allocPointOf,
  allowance,
  balanceOf,
  farmOf,
  holdClock,
  deployer,
  lastReceiptFrom,
  latestBlock,
  master,
  mineBlocks,
  mintedTo,
  pendingZoq,
  setAllocPoint,
  stakedIn,
  transferFromDeployer,
} from './earn/chain.mjs'
import {
  aprOf,
  COMPOUNDS_PER_DAY,
  div,
  farmFigures,
  fromDecimalText,
  mul,
  principalForRoi,
  pathQuoting,
  q,
  roiForPrincipal,
  toFixedHalfUp,
  toNumber,
  toSignificant,
} from './earn/figures.mjs'

const E18 = 10n ** 18n
const account = accounts[4]
const PID = 1 // "PLS-DEX LP"
const FINISHED_PID = 4 // "PLS-PWBTC LP"
const lp = farmOf(PID).lpAddress
const zoq = token('gtoken').address

let stack
before(async () => {
  stack = await startStack()
  // account [4] holds tokens but no LP tokens: the deployer hands it some
  await transferFromDeployer(lp, account, 10n * E18)
})
after(async () => {
  await stack?.browser.close()
  await stack?.server.stop()
})

const row = (page, pid) => page.locator(`tr.farm-row[data-pid="${pid}"]`)
const panel = (page, pid) => page.locator(`tr.farm-panel-row[data-pid="${pid}"]`)
/** Public data have arrived once a row shows its staked value. */
const publicDataShown = (page) => page.locator('tr.farm-row .farm-liquidity').first().waitFor()
/** Waits for the `n`th toast with this title since recording began. */
const toastShown = (page, title, n = 1) => page.waitForFunction(([t, count]) => window.__toastTitles.filter((shown) => shown === t).length >= count, [title, n], { timeout: 60_000 })
const rawOf = async (locator) => BigInt(await locator.getAttribute('data-raw'))
/** The harvest box's text: whole tokens, 5 places rounded down. */
const fiveDown = (raw) => `${raw / E18}.${((raw % E18) / 10n ** 13n).toString().padStart(5, '0')}`

async function openFarms(context, path = '/earn/') {
  const { page, problems } = await openPage(context)
  await page.goto(`${stack.server.base}${path}`)
  return { page, problems }
}

/**
 * Reloads the page and waits for the wallet's data, read at the chain's
 * latest block: a farm with a stake opens its panel only once they are in.
 */
async function reloadUserData(page) {
  await page.reload()
  await panel(page, PID).locator('.farm-pending').waitFor()
  // a new document: record its toasts from here on
  await recordToasts(page)
}

describe('farming with the test wallet', () => {
  test('enable, stake, pending grows block by block, harvest, unstake part and all', async () => {
    const { context, wallet } = await newWalletContext(stack.browser, { account })
    const { page, problems } = await openFarms(context)
    await connect(page)
    const toasts = await recordToasts(page)
    await publicDataShown(page)

    // no stake yet: the row starts collapsed and opens on click
    await row(page, PID).locator('.farm-details-toggle').click()
    await panel(page, PID).locator('.farm-deposit').click()
    const dialog = page.locator('#farm-amount-dialog')
    await dialog.locator('#farm-amount-balance', { hasText: 'Balance: 10' }).waitFor()
    // bad input: letters never reach the field; zero and more than the balance cannot be sent
    const input = dialog.locator('#farm-amount-input')
    await input.pressSequentially('a-b')
    assert.equal(await input.inputValue(), '')
    for (const amount of ['0', '10.000000000000000001', '11']) {
      await input.fill(amount)
      await pageRendered(page)
      assert.equal(await dialog.locator('#farm-enable, #farm-confirm').isDisabled(), true, amount)
    }
    await input.fill('4')

    // a rejected signature is silent and changes nothing
    wallet.rejectNextRequest()
    const enable = dialog.locator('#farm-enable')
    await enable.click()
    // the wallet has been asked, and the page is done with its refusal once the button is idle again
    await waitUntil(() => wallet.requests.some((r) => r.method === 'eth_sendTransaction'), 'the wallet to be asked to sign', { every: 20 })
    await page.waitForFunction(() => document.querySelector('#farm-enable')?.textContent === 'Enable' && !document.querySelector('#farm-enable').disabled)
    await pageRendered(page)
    assert.deepEqual(await toasts(), [])
    assert.equal(await allowance(lp, account, master), 0n)

    // the approval is exactly the typed amount
    await enable.click()
    await toastShown(page, 'Contract Enabled')
    assert.equal(await allowance(lp, account, master), 4n * E18)
    const lpBefore = await balanceOf(lp, account)
    await dialog.locator('#farm-confirm', { hasText: /^Confirm$/ }).click()
    await toastShown(page, 'Staked!')
    await dialog.waitFor({ state: 'detached' })
    assert.equal(await stakedIn(PID, account), 4n * E18)
    assert.equal(lpBefore - (await balanceOf(lp, account)), 4n * E18)

    // pending rewards: what the page shows equals the contract's view at the same block, and grows
    let last = -1n
    for (const blocks of [1, 2]) {
      await mineBlocks(blocks)
      await reloadUserData(page)
      const shown = await rawOf(row(page, PID).locator('.farm-earned'))
      assert.equal(shown, await pendingZoq(PID, account))
      assert.ok(shown > last, `pending grew: ${last} → ${shown}`)
      const pending = panel(page, PID).locator('.farm-pending')
      assert.equal(await rawOf(pending), shown)
      assert.equal(await pending.textContent(), fiveDown(shown))
      last = shown
    }

    // harvest: with the clock held still, the chain pays exactly the pending the page showed
    const zoqBefore = await balanceOf(zoq, account)
    const shownPending = await rawOf(panel(page, PID).locator('.farm-pending'))
    await holdClock()
    await panel(page, PID).locator('.farm-harvest-button').click()
    await toastShown(page, 'Harvested!')
    const paid = mintedTo(await lastReceiptFrom(account), zoq, account)
    assert.equal(paid, shownPending)
    assert.equal((await balanceOf(zoq, account)) - zoqBefore, paid)

    // unstake part, then all (the "Max" button fills the whole stake)
    for (const [n, typed, expectedLeft] of [
      [1, '1.5', 25n * 10n ** 17n],
      [2, null, 0n],
    ]) {
      const lpBeforeUnstake = await balanceOf(lp, account)
      const stakedBefore = await stakedIn(PID, account)
      await panel(page, PID).getByRole('button', { name: 'Unstake', exact: true }).click()
      if (typed) await dialog.locator('#farm-amount-input').fill(typed)
      else await dialog.getByRole('button', { name: 'Max', exact: true }).click()
      await dialog.locator('#farm-confirm').click()
      await toastShown(page, 'Unstaked', n)
      await dialog.waitFor({ state: 'detached' })
      assert.equal(await stakedIn(PID, account), expectedLeft)
      assert.equal((await balanceOf(lp, account)) - lpBeforeUnstake, stakedBefore - expectedLeft)
    }
    // without a stake the row folds its panel away again and loses its "Farming" tag
    await panel(page, PID).waitFor({ state: 'detached' })
    assert.equal(await row(page, PID).locator('.farm-name').textContent(), 'PLS-DEX')
    assert.deepEqual(problems.errors, [])
    await context.close()
  })
})

describe('lists', () => {
  test('a farm whose weight is set to zero moves to the finished list', async () => {
    const weight = await allocPointOf(FINISHED_PID)
    await setAllocPoint(FINISHED_PID, 0)
    try {
      const { context } = await newWalletContext(stack.browser, { account })
      const { page } = await openFarms(context)
      await publicDataShown(page)
      assert.equal(await row(page, FINISHED_PID).count(), 0)
      assert.equal(await row(page, PID).count(), 1)
      await page.getByRole('link', { name: 'Finished', exact: true }).click()
      await page.waitForURL('**/earn/history**')
      // without a stake there, "My" hides it: "All" shows every finished farm
      await page.getByRole('button', { name: 'All', exact: true }).click()
      await row(page, FINISHED_PID).locator('.farm-apr', { hasText: /^0%$/ }).waitFor()
      assert.deepEqual(await page.locator('tr.farm-row').evaluateAll((rows) => rows.map((r) => r.dataset.pid)), [String(FINISHED_PID)])
      await context.close()
    } finally {
      await setAllocPoint(FINISHED_PID, weight)
    }
  })

  test('search needs every word; sort by liquidity orders the staked values', async () => {
    const { context } = await newWalletContext(stack.browser, { account })
    const { page } = await openFarms(context)
    await publicDataShown(page)
    const pids = () => page.locator('tr.farm-row').evaluateAll((rows) => rows.map((r) => Number(r.dataset.pid)))
    assert.deepEqual(await pids(), [1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4])
    const search = page.getByPlaceholder('Search Farms')
    for (const [query, expected] of [
      ['pls dex', [1]],
      ['pls-zoq', [9, 3]],
      ['', [1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4]],
    ]) {
      await search.fill(query)
      await page.waitForFunction((n) => document.querySelectorAll('tr.farm-row').length === n, expected.length)
      assert.deepEqual(await pids(), expected)
    }
    await page.locator('#farms-sort').selectOption('liquidity')
    await pageRendered(page)
    const values = await page.locator('tr.farm-row .farm-liquidity').evaluateAll((cells) => cells.map((c) => Number(c.textContent.replace(/[$,]/g, ''))))
    assert.equal(values.length, 12)
    assert.deepEqual(
      values,
      [...values].sort((a, b) => b - a),
    )
    await context.close()
  })
})

/** Waits until the element's text is `expected` (figures settle as reads arrive), then holds it to that. */
async function showsText(locator, expected, timeout = 30_000) {
  const deadline = Date.now() + timeout
  let actual
  for (;;) {
    actual = (await locator.textContent().catch(() => null))?.trim()
    if (actual === expected || Date.now() > deadline) break
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  assert.equal(actual, expected)
}
const en2 = (value) => value.toLocaleString('en-US', { maximumFractionDigits: 2 })

/**
 * The chain's own figures for the farm list at its latest block, at the
 * reward price the page found: that price must be what the chain's own
 * router and quoters ask in reward tokens for 5 USDC along some path of up to
 * 3 pools. Which path wins is the route search's own business (its
 * candidate pools are a chosen few), so the figures start from its price.
 */
async function chainFigures(page) {
  const view = page.locator('#farms-view:not([data-reward-price=""])')
  await view.waitFor({ timeout: 60_000 })
  const shown = await view.getAttribute('data-reward-price')
  const { number } = await latestBlock()
  const quoted = await pathQuoting(shown, number)
  assert.ok(quoted, `the reward price ${shown} is a chain quote of 5 USDC`)
  const price = toSignificant(fromDecimalText(shown), 6)
  const { farms, zoqPerSecond } = await farmFigures(number)
  const note = `reward price ${shown}: ${quoted.path} (${quoted.rank} of ${quoted.of} paths by cost; cheapest ${quoted.cheapest.path})`
  return { price, rewardPrice: toNumber(price), farms, zoqPerSecond, note }
}

describe('figures the page shows', () => {
  // The deployer stakes in every farm from the seed on: its panels carry earnings and stakes to price.
  const staker = deployer

  test('APR and staked value of every farm, earned and staked dollars: the chain\'s figures at the reward price the chain quotes', async (t) => {
    const { context } = await newWalletContext(stack.browser, { account: staker })
    const { page, problems } = await openFarms(context)
    await connect(page)
    const { price, farms, zoqPerSecond, note } = await chainFigures(page)
    t.diagnostic(note)
    for (const farm of farms.values()) {
      const apr = aprOf(farm, zoqPerSecond, price)
      await showsText(row(page, farm.pid).locator('.farm-apr'), `${en2(apr)}%`)
      await showsText(row(page, farm.pid).locator('.farm-liquidity'), `$${en2(toNumber(farm.liquidity))}`)
    }
    const pending = panel(page, PID).locator('.farm-pending')
    await pending.waitFor()
    const shownPending = await rawOf(pending)
    assert.equal(shownPending, await pendingZoq(PID, staker))
    assert.ok(shownPending > 0n)
    await showsText(panel(page, PID).locator('.farm-harvest > div', { hasText: /USD$/ }), `~${toFixedHalfUp(mul(q(shownPending, E18), price), 2)} USD`)
    const staked = await stakedIn(PID, staker)
    assert.equal(await rawOf(panel(page, PID).locator('.farm-staked')), staked)
    const lpTokenPrice = farms.get(PID).lpTokenPrice
    await showsText(panel(page, PID).locator('.farm-stake > div', { hasText: /USD$/ }), `~${toFixedHalfUp(mul(q(staked, E18), lpTokenPrice), 2)} USD`)
    assert.deepEqual(problems.errors, [])
    await context.close()
  })

  test('ROI calculator: dollars to return and return to dollars, over each period and compounding, from the chain\'s figures', async () => {
    const { context } = await newWalletContext(stack.browser, { account: staker })
    const { page, problems } = await openFarms(context)
    await connect(page)
    const { price, rewardPrice: rewardPriceNumber, farms, zoqPerSecond } = await chainFigures(page)
    const farm = farms.get(PID)
    const apr = aprOf(farm, zoqPerSecond, price)
    const lpPrice = toNumber(farm.lpTokenPrice)
    const symbol = 'PLS-DEX LP'
    await showsText(row(page, PID).locator('button.farm-apr'), `${en2(apr)}%`)
    await row(page, PID).locator('button.farm-apr').click()

    const roi = page.locator('#roi-calculator')
    const principal = roi.locator('#roi-principal')
    const other = roi.locator('#roi-principal-other')
    const card = async () => ({
      usd: (await roi.locator('#roi-usd').count()) ? (await roi.locator('#roi-usd').textContent()).trim() : null,
      tokens: (await roi.locator('#roi-tokens').textContent()).trim(),
    })
    const cardShows = async (expected) => {
      const text = `${expected.tokens} ${expected.percentage}`
      await showsText(roi.locator('#roi-tokens'), text)
      if (expected.usd) assert.deepEqual(await card(), { usd: expected.usd, tokens: text })
    }
    const duration = (label) => roi.locator('button.roi-duration', { hasText: new RegExp(`^${label}$`) })
    const compounding = (label) => roi.locator('button.roi-compounding', { hasText: new RegExp(`^${label}$`) })
    const checkbox = roi.getByRole('checkbox', { name: 'Compounding' })
    const tokensForUsd = (usdText) => toFixedHalfUp(div(fromDecimalText(usdText), fromDecimalText(String(lpPrice))), 10)

    // opened: focused on the principal, 1Y compounded daily, nothing entered
    assert.equal(await principal.evaluate((el) => el === document.activeElement), true)
    assert.equal(await duration('1Y').getAttribute('aria-pressed'), 'true')
    assert.equal(await compounding('1D').getAttribute('aria-pressed'), 'true')
    await cardShows({ usd: '$0.00', tokens: '~ 0 ZOQ', percentage: '(0.00%)' })

    // dollars → return, then each period and compounding switch recomputes from the same principal
    await principal.fill('1234.56')
    await showsText(other, `${tokensForUsd('1234.56')} ${symbol}`)
    const inputs = { principalUsd: 1234.56, apr, rewardPrice: rewardPriceNumber }
    await cardShows(roiForPrincipal({ ...inputs, durationIndex: 3, perDay: 1 }))
    let previous = roiForPrincipal({ ...inputs, durationIndex: 3, perDay: 1 })
    for (const [what, act, durationIndex, perDay] of [
      ['5Y', () => duration('5Y').click(), 4, 1],
      ['compound every 7D', () => compounding('7D').click(), 4, COMPOUNDS_PER_DAY[1]],
      ['30D', () => duration('30D').click(), 2, COMPOUNDS_PER_DAY[1]],
      ['compounding off', () => checkbox.uncheck(), 2, 0],
      ['1D', () => duration('1D').click(), 0, 0],
      ['compounding on again', () => checkbox.check(), 0, COMPOUNDS_PER_DAY[1]],
      ['1Y', () => duration('1Y').click(), 3, COMPOUNDS_PER_DAY[1]],
    ]) {
      const expected = roiForPrincipal({ ...inputs, durationIndex, perDay })
      assert.notDeepEqual(expected, previous, `${what} changes the figures`)
      await act()
      await cardShows(expected)
      assert.equal(await compounding('7D').isDisabled(), perDay === 0, what)
      previous = expected
    }

    // return → dollars: the card's figure becomes the editable target, the arrow turns up
    const shownUsd = (await card()).usd
    await roi.locator('#roi-usd').click()
    const target = roi.locator('#roi-target')
    assert.equal(await target.inputValue(), shownUsd.slice(1).replace(/,/g, ''))
    assert.equal(await roi.locator('#roi-arrow').getAttribute('aria-label'), 'up')
    await target.fill('500')
    for (const [what, act, durationIndex, perDay] of [
      ['target typed', async () => {}, 3, COMPOUNDS_PER_DAY[1]],
      ['5Y', () => duration('5Y').click(), 4, COMPOUNDS_PER_DAY[1]],
      ['compound every 1D', () => compounding('1D').click(), 4, 1],
    ]) {
      await act()
      const expected = principalForRoi({ targetUsd: 500, apr, rewardPrice: rewardPriceNumber, durationIndex, perDay })
      await showsText(roi.locator('#roi-tokens'), `${expected.tokens} ${expected.percentage}`)
      assert.equal(await principal.inputValue(), expected.principalUsd, what)
      await showsText(other, `${(Number(expected.principalUsd) / lpPrice).toFixed(10)} ${symbol}`)
    }

    // focusing the principal returns to dollars → return, computed from the principal just found
    const found = await principal.inputValue()
    await principal.click()
    assert.equal(await roi.locator('#roi-arrow').getAttribute('aria-label'), 'down')
    await cardShows(roiForPrincipal({ ...inputs, principalUsd: Number(found), durationIndex: 4, perDay: 1 }))

    // in staked tokens: 250 LP at the LP token's price
    await roi.getByRole('button', { name: 'Switch the unit' }).click()
    await principal.fill('250')
    const usdOf250 = toFixedHalfUp(mul(q(250n), fromDecimalText(String(lpPrice))), 2)
    await showsText(other, `${usdOf250} USD`)
    await cardShows(roiForPrincipal({ ...inputs, principalUsd: Number(usdOf250), durationIndex: 4, perDay: 1 }))

    // "My Balance": staked plus wallet LP tokens, in dollars
    const balance = Number((await stakedIn(PID, staker)) + (await balanceOf(lp, staker))) / 1e18
    const balanceUsd = String(balance * lpPrice)
    await roi.getByRole('button', { name: 'My Balance' }).click()
    await showsText(other, `${balanceUsd} USD`)
    assert.equal(await principal.inputValue(), tokensForUsd(balanceUsd))
    await cardShows(roiForPrincipal({ ...inputs, principalUsd: Number(balanceUsd), durationIndex: 4, perDay: 1 }))

    // details: the farm's APR, its daily-compounded APY and multiplier
    await roi.getByRole('button', { name: 'Details', exact: true }).click()
    const details = await roi.locator('#roi-details > div').evaluateAll((rows) => rows.map((r) => [...r.children].map((cell) => cell.textContent.trim())))
    assert.deepEqual(details, [
      ['APR (incl. LP rewards)', `${en2(apr)}%`],
      ['APY (1x daily compound)', `${(((1 + apr / 100 / 365) ** 365 - 1) * 100).toFixed(2)}%`],
      ['Farm Multiplier ⓘ', '40X'],
    ])
    assert.deepEqual(problems.errors, [])
    await context.close()
  })
})
