// The farms page on the devnet with test account [4]: every amount the page
// shows before signing is what the chain then does, to the raw unit.
import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { pageRendered, recordToasts } from '../harness.mjs'
import { accounts, connect, newWalletContext, openPage, startStack, token } from './fixtures.mjs'
import {
  allocPointOf,
  allowance,
  balanceOf,
  farmOf,
  holdClock,
  lastReceiptFrom,
  master,
  mineBlocks,
  mintedTo,
  pendingZoq,
  setAllocPoint,
  stakedIn,
  transferFromDeployer,
} from './earn/chain.mjs'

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
const toastShown = (page, title, n = 1) => page.waitForFunction(([t, count]) => window.__toastTitles.filter((shown) => shown === t).length >= count, [title, n])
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
    while (!wallet.requests.some((r) => r.method === 'eth_sendTransaction')) await new Promise((resolve) => setTimeout(resolve, 20))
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
