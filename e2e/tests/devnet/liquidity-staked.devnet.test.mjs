import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'
import {
  account,
  allowance,
  balanceOf,
  blockNumber,
  farm,
  liquidityOf,
  mintAndStake,
  nativeBalance,
  owedFees,
  ownerOf,
  stakedCount,
  stakerOf,
  tradeBothWays,
  transactionsSince,
  usdc,
  wpls,
  zoq,
} from './liquidity-staked/chain.mjs'
import { connect, newWalletContext, openPage, rpc, settings, shownByToken as shownOn, startStack } from './fixtures.mjs'
import { increaseLiquidityEvent, minedReceipt, transaction } from './liquidity-add/chain.mjs'

// Account [8] stakes its own WPLS/USDC position in the farm, then collects,
// removes and adds through the farm from the pages: what the pages show before
// signing is what arrives, to the raw unit, with the wrapped side paid out
// as native PLS (less the gas of the one transaction sent to the farm).

let stack
let page
let context
let staked
const base = () => stack.server.base

before(async () => {
  stack = await startStack()
  staked = await mintAndStake()
  await tradeBothWays()
  ;({ context } = await newWalletContext(stack.browser, { account }))
  ;({ page } = await openPage(context))
  await page.goto(`${base()}/pool/`)
  await connect(page)
})
after(async () => {
  await context?.close()
  await stack?.browser.close()
  await stack?.server.stop()
})

const shownByToken = (prefix) => shownOn(page, prefix)
const holdings = async () => ({ pls: await nativeBalance(), usdc: await balanceOf(usdc), zoq: await balanceOf(zoq) })

/** Waits for the one transaction the page sends after block `since`; it must have gone to the farm. */
async function farmTransactionAfter(since) {
  for (let i = 0; i < 300; i++) {
    const sent = await transactionsSince(since)
    if (sent.length > 0) {
      assert.equal(sent.length, 1, 'the page sends one transaction')
      assert.equal(sent[0].to.toLowerCase(), farm.toLowerCase(), 'a staked position is managed through the farm')
      assert.equal(sent[0].status, '0x1')
      return sent[0]
    }
    await page.waitForTimeout(100)
  }
  throw new Error('the page sent no transaction')
}

test('the staked position is listed with the Farming tag', async () => {
  assert.equal(await ownerOf(staked.tokenId), farm)
  const row = page.getByTestId(`position-${staked.tokenId}`)
  await row.waitFor()
  await row.getByText('Farming', { exact: true }).waitFor()
  assert.equal(await row.getByTestId('fee-badge').textContent(), '0.05%')
})

test('the staker may Add and Remove, and collecting through the farm pays exactly the fees shown', async () => {
  const id = staked.tokenId
  await page.goto(`${base()}/pool/id/?tokenId=${id}`)
  await page.getByTestId('position-page').waitFor()
  // Enabled once the farm's ids for the account are read; until then the staker is not yet known.
  for (const name of ['Add', 'Remove']) await page.getByRole('link', { name }).and(page.locator('[aria-disabled="false"]')).waitFor()
  await page.locator('[data-testid^="fee-amount-"]').first().waitFor()
  // The farm holds the token, so the wrapped-native choice is not offered to the staker.
  assert.equal(await page.getByText('Collect as WPLS').count(), 0)
  const [owed0, owed1] = await owedFees(id)
  assert.ok(owed0 > 0n && owed1 > 0n, 'the trades earned fees on both sides')
  const shown = await shownByToken('fee-amount-')
  assert.deepEqual([shown[staked.token0.toLowerCase()], shown[staked.token1.toLowerCase()]], [owed0, owed1])

  const before = await holdings()
  const since = await blockNumber()
  await page.getByTestId('collect-button').click()
  await page.getByRole('dialog', { name: 'Claim fees' }).getByRole('button', { name: 'Collect' }).click()
  await page.getByTestId('collect-button').getByText('Collected').waitFor()
  const { cost } = await farmTransactionAfter(since)
  const after = await holdings()
  assert.equal(after.usdc - before.usdc, shown[usdc.toLowerCase()])
  assert.equal(after.pls - before.pls + cost, shown[wpls.toLowerCase()])
  assert.deepEqual([await balanceOf(wpls, farm), await balanceOf(usdc, farm)], [0n, 0n], 'nothing stays in the farm')
  assert.equal(await stakerOf(id), account)
})

test('removing half through the farm pays the amounts and fees shown, harvests, and keeps the position staked', async () => {
  const id = staked.tokenId
  await tradeBothWays()
  const liquidity = await liquidityOf(id)
  await page.goto(`${base()}/remove/?tokenId=${id}`)
  await page.getByTestId('remove-position').waitFor()
  await page.getByRole('button', { name: '50%' }).click()
  await page.getByTestId('remove-button').getByText('Remove').waitFor()
  await page.locator('[data-testid^="fee-"]').first().waitFor()
  const receive = await shownByToken('receive-')
  const fee = await shownByToken('fee-')
  const [owed0, owed1] = await owedFees(id)
  assert.deepEqual([fee[staked.token0.toLowerCase()], fee[staked.token1.toLowerCase()]], [owed0, owed1], 'the fees shown are those owed now')
  const expected = (t) => receive[t.toLowerCase()] + fee[t.toLowerCase()]
  assert.ok(expected(wpls) > 0n && expected(usdc) > 0n)

  const before = await holdings()
  const since = await blockNumber()
  await page.getByTestId('remove-button').click()
  await page.getByTestId('confirm-remove').click()
  await page.getByText('Transaction Submitted').waitFor()
  const { cost } = await farmTransactionAfter(since)
  const after = await holdings()
  assert.equal(after.usdc - before.usdc, expected(usdc))
  assert.equal(after.pls - before.pls + cost, expected(wpls))
  assert.ok(after.zoq > before.zoq, 'removing part harvests the farm reward')
  assert.equal(await liquidityOf(id), liquidity - liquidity / 2n)
  assert.deepEqual([await ownerOf(id), await stakerOf(id), await stakedCount()], [farm, account, 1n])
  assert.deepEqual([await balanceOf(wpls, farm), await balanceOf(usdc, farm)], [0n, 0n], 'nothing stays in the farm')
})

test('increasing the staked position through the farm moves exactly the amounts previewed and keeps it staked', async () => {
  const id = staked.tokenId
  const liquidity = await liquidityOf(id)
  await page.goto(`${base()}/increase/?currency=PLS&currency=${usdc}&fee=500&tokenId=${id}`)
  await page.locator('#add-liquidity-input-tokenb input').fill('50')
  await page.waitForFunction(() => document.querySelector('#add-liquidity-input-tokena input')?.value !== '')
  // The account approved the manager for USDC without limit, so asking to enable USDC means the farm is the spender.
  const enable = page.locator('#enable-b')
  await enable.and(page.locator(':enabled')).waitFor({ timeout: 60_000 })
  assert.equal(await allowance(usdc, farm), 0n)
  await enable.click()
  await enable.waitFor({ state: 'detached', timeout: 60_000 })
  assert.ok((await allowance(usdc, farm)) > 0n, 'USDC approved to the farm')
  assert.equal(await page.locator('#enable-a').count(), 0, 'the native side needs no approval')
  await page.locator('#add-liquidity-submit:enabled').click()

  await page.getByRole('heading', { name: 'Increase Liquidity' }).waitFor()
  const preview = page.locator('#liquidity-transaction-dialog #position-preview')
  const added = BigInt(await preview.getAttribute('data-liquidity'))
  const rawOf = async (locator) => BigInt(await locator.getAttribute('data-raw'))
  const shown = [await rawOf(preview.locator('.preview-amount-0 .amount')), await rawOf(preview.locator('.preview-amount-1 .amount'))]
  const shownOf = (t) => (t.toLowerCase() === staked.token0.toLowerCase() ? shown[0] : shown[1])
  assert.ok(shown[0] > 0n && shown[1] > 0n)

  const before = await holdings()
  await page.locator('#confirm-add-v3').click()
  const link = page.locator('#transaction-submitted a')
  await link.waitFor({ timeout: 30_000 })
  const hash = await link.getAttribute('data-hash')
  const receipt = await minedReceipt(hash)
  const sent = await transaction(hash)
  assert.equal(sent.to.toLowerCase(), farm.toLowerCase(), 'a staked position grows through the farm')
  assert.ok(BigInt(sent.value) >= shownOf(wpls), 'the native side goes as value')
  const event = increaseLiquidityEvent(receipt, settings.contracts.positionManager)
  assert.deepEqual([event.tokenId, event.liquidity, event.amount0, event.amount1], [id, added, ...shown])

  const cost = BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice)
  const after = await holdings()
  assert.equal(before.usdc - after.usdc, shownOf(usdc), 'USDC taken')
  assert.equal(before.pls - after.pls - cost, shownOf(wpls), 'native taken, the rest refunded')
  assert.equal(await liquidityOf(id), liquidity + added)
  assert.deepEqual([await ownerOf(id), await stakerOf(id), await stakedCount()], [farm, account, 1n])
  const farmNative = BigInt(await rpc('eth_getBalance', [farm, 'latest']))
  assert.deepEqual([await balanceOf(wpls, farm), await balanceOf(usdc, farm), farmNative], [0n, 0n, 0n], 'nothing stays in the farm')
})
