import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { accounts, ensureConnected, newWalletContext, openPage, settings, startStack, token } from './fixtures.mjs'
import { ZERO, erc20Balance, getPair, getPool, increaseLiquidityEvent, minedReceipt, nativeBalance, transaction } from './liquidity-add/chain.mjs'
import { depositFieldRaw, expectUsdLinesFromChain, settlesTo } from './liquidity-add/page.mjs'

// The liquidity area's own account: reads before and after every deposit, never absolute balances.
const account = accounts[3]
const manager = settings.contracts.positionManager
let stack
let page
let context

before(async () => {
  stack = await startStack()
  ;({ context } = await newWalletContext(stack.browser, { account }))
  ;({ page } = await openPage(context))
})
after(async () => {
  await context?.close()
  await stack?.browser.close()
  await stack?.server.stop()
})

const url = (path) => `${stack.server.base}${path}`
const rawOf = async (locator) => BigInt(await locator.getAttribute('data-raw'))

async function open(path) {
  await page.goto(url(path))
  // a wallet connected on an earlier page comes back by itself; otherwise connect it
  await ensureConnected(page)
}

/**
 * Approves what the form asks for ("Enable" buttons, one at a time as they show) until the
 * submit button is enabled, then clicks it.
 */
async function approveThenSubmit(submit, enables) {
  for (;;) {
    const state = await page.waitForFunction(
      ({ submit, enables }) => {
        const enable = enables.find((id) => document.querySelector(id))
        if (enable) return enable
        const button = document.querySelector(submit)
        return button && !button.disabled ? 'submit' : false
      },
      { submit, enables },
      { timeout: 60_000 },
    )
    const next = await state.jsonValue()
    if (next === 'submit') break
    const button = page.locator(next)
    if (!(await button.isDisabled())) await button.click()
    await button.waitFor({ state: 'detached', timeout: 60_000 })
  }
  await page.locator(submit).click()
}

async function submittedHash() {
  const link = page.locator('#transaction-submitted a')
  await link.waitFor({ timeout: 30_000 })
  return link.getAttribute('data-hash')
}

const pairOf = (source, keys) =>
  settings.devnet.pairs.find((p) => p.source === source && p.tokens.length === 2 && keys.every((k) => p.tokens.includes(k))).address

describe('classic deposits', () => {
  for (const [kind, path] of [
    ['v2', '/add/v2/'],
    ['v1', '/add/v1/'],
  ]) {
    test(`${kind}: a token and the native currency; LP minted and amounts equal the dialog, to the raw unit`, async () => {
      const usdc = token('usdc').address
      const pair = pairOf(kind, ['usdc', 'wpls'])
      const suffix = kind === 'v1' ? '-v1' : ''
      await open(`${path}?currency=${usdc}&currency=PLS`)
      // the native side's balance line enters the balance less 0.001
      const nativeSide = page.locator(`#add-liquidity-input-tokenb${suffix}`)
      await nativeSide.locator('.currency-balance').getByText(/^Balance: [\d,.]+$/).waitFor({ timeout: 30_000 })
      await nativeSide.locator('.currency-balance').click()
      await settlesTo(
        async () => [await depositFieldRaw(page, `#add-liquidity-input-tokenb${suffix}`, 18), (await nativeBalance(account)) - 10n ** 15n],
        'the native field against the balance less 0.001',
      )
      await page.locator(`#add-liquidity-input-tokena${suffix} input`).fill('123.456789')
      await page.waitForFunction((s) => document.querySelector(`${s} input`)?.value !== '', `#add-liquidity-input-tokenb${suffix}`)
      await expectUsdLinesFromChain(page, [
        [`#add-liquidity-input-tokena${suffix}`, 'usdc'],
        [`#add-liquidity-input-tokenb${suffix}`, 'PLS'],
      ])
      await approveThenSubmit(`#add-liquidity-supply${suffix}`, [`#enable-a${suffix}`, `#enable-b${suffix}`])
      await page.getByRole('heading', { name: 'You will receive' }).waitFor()
      const shownA = await rawOf(page.locator('#confirm-inputs .input-a'))
      const shownB = await rawOf(page.locator('#confirm-inputs .input-b'))
      const shownLp = await rawOf(page.locator('#confirm-liquidity-minted .amount'))
      assert.equal(shownA, 123_456_789n)
      const [lpBefore, usdcBefore] = [await erc20Balance(pair, account), await erc20Balance(usdc, account)]
      await page.locator('#confirm-add-liquidity').click()
      const hash = await submittedHash()
      await minedReceipt(hash)
      const tx = await transaction(hash)
      assert.equal(BigInt(tx.value), shownB, 'native amount sent')
      assert.equal(usdcBefore - (await erc20Balance(usdc, account)), shownA, 'token amount moved')
      assert.equal((await erc20Balance(pair, account)) - lpBefore, shownLp, 'LP minted')
      await page.locator('button[aria-label="Close the dialog"]').click()
    })
  }
})

test('v2 first deposit: both typed amounts create the pair; LP minted equals the dialog', async () => {
  const candidates = [
    ['hord', 'pepe'],
    ['hord', 'bytes32token'],
    ['pepe', 'bytes32token'],
  ]
  let chosen
  for (const [a, b] of candidates) {
    if ((await getPair(settings.contracts.v2Factory, token(a).address, token(b).address)) === ZERO) {
      chosen = [token(a).address, token(b).address]
      break
    }
  }
  assert.ok(chosen, 'two tokens without a pair')
  const [a, b] = chosen
  await open(`/add/v2/?currency=${a}&currency=${b}`)
  await page.locator('#first-deposit-note').waitFor()
  await page.locator('#add-liquidity-input-tokena input').fill('300')
  await page.locator('#add-liquidity-input-tokenb input').fill('12.5')
  await page.locator('#classic-price-bar .pool-share').getByText('100%').waitFor()
  await approveThenSubmit('#add-liquidity-supply', ['#enable-a', '#enable-b'])
  await page.getByRole('heading', { name: 'You are creating a trading pair' }).waitFor()
  const shown = [await rawOf(page.locator('#confirm-inputs .input-a')), await rawOf(page.locator('#confirm-inputs .input-b'))]
  const shownLp = await rawOf(page.locator('#confirm-liquidity-minted .amount'))
  const before = [await erc20Balance(a, account), await erc20Balance(b, account)]
  await page.getByRole('button', { name: 'Create Pair & Supply' }).click()
  await minedReceipt(await submittedHash())
  const pair = await getPair(settings.contracts.v2Factory, a, b)
  assert.notEqual(pair, ZERO)
  assert.deepEqual([before[0] - (await erc20Balance(a, account)), before[1] - (await erc20Balance(b, account))], shown)
  assert.equal(await erc20Balance(pair, account), shownLp)
  await page.locator('button[aria-label="Close the dialog"]').click()
})

describe('concentrated deposits', () => {
  let mintedTokenId

  test('a preset range in an existing pool: the minted liquidity and amounts equal the preview', async () => {
    const usdc = token('usdc').address
    await open(`/add/?currency=PLS&currency=${usdc}&currency=500`)
    await page.locator('#fee-tier-heading').getByText('V3 LP - 0.05% fee tier').waitFor()
    // the chart or the state it shows instead (its data comes from the analytics service)
    await page.locator('#liquidity-chart svg path, .chart-state:not(:has-text("Loading"))').first().waitFor()
    await page.locator('.range-preset', { hasText: '10% buy/sell' }).click()
    await page.waitForFunction(() => document.querySelector('#range-min input')?.value !== '')
    await page.locator('#add-liquidity-input-tokena input').fill('2000')
    await page.waitForFunction(() => document.querySelector('#add-liquidity-input-tokenb input')?.value !== '')
    await expectUsdLinesFromChain(page, [
      ['#add-liquidity-input-tokena', 'PLS'],
      ['#add-liquidity-input-tokenb', 'usdc'],
    ])
    await approveThenSubmit('#add-liquidity-submit', ['#enable-a', '#enable-b'])
    const preview = page.locator('#position-preview')
    await preview.waitFor()
    const liquidity = BigInt(await preview.getAttribute('data-liquidity'))
    const amounts = [await rawOf(preview.locator('.preview-amount-0 .amount')), await rawOf(preview.locator('.preview-amount-1 .amount'))]
    await page.locator('#confirm-add-v3').click()
    const receipt = await minedReceipt(await submittedHash())
    const event = increaseLiquidityEvent(receipt, manager)
    assert.deepEqual([event.liquidity, event.amount0, event.amount1], [liquidity, ...amounts])
    mintedTokenId = event.tokenId
    await page.locator('button[aria-label="Close the dialog"]').click()
  })

  test('increase that position: the added liquidity and amounts equal the preview', async () => {
    assert.ok(mintedTokenId, 'needs the minted position')
    const usdc = token('usdc').address
    await open(`/increase/?currency=PLS&currency=${usdc}&fee=500&tokenId=${mintedTokenId}`)
    await page.locator('#add-liquidity-input-tokenb input').fill('75.5')
    await page.waitForFunction(() => document.querySelector('#add-liquidity-input-tokena input')?.value !== '')
    await expectUsdLinesFromChain(page, [
      ['#add-liquidity-input-tokena', 'PLS'],
      ['#add-liquidity-input-tokenb', 'usdc'],
    ])
    await approveThenSubmit('#add-liquidity-submit', ['#enable-a', '#enable-b'])
    await page.getByRole('heading', { name: 'Increase Liquidity' }).waitFor()
    const preview = page.locator('#liquidity-transaction-dialog #position-preview')
    const liquidity = BigInt(await preview.getAttribute('data-liquidity'))
    const amounts = [await rawOf(preview.locator('.preview-amount-0 .amount')), await rawOf(preview.locator('.preview-amount-1 .amount'))]
    await page.locator('#confirm-add-v3').click()
    const event = increaseLiquidityEvent(await minedReceipt(await submittedHash()), manager)
    assert.equal(event.tokenId, mintedTokenId)
    assert.deepEqual([event.liquidity, event.amount0, event.amount1], [liquidity, ...amounts])
    await page.locator('button[aria-label="Close the dialog"]').click()
  })

  test('a new pool: created, initialised and minted over the full range in one transaction', async () => {
    const candidates = [
      ['hord', 'pepe', 100],
      ['hord', 'pepe', 500],
      ['hex', 'hord', 100],
    ]
    let chosen
    for (const [a, b, fee] of candidates) {
      if ((await getPool(settings.contracts.v3Factory, token(a).address, token(b).address, fee)) === ZERO) {
        chosen = [token(a).address, token(b).address, fee]
        break
      }
    }
    assert.ok(chosen, 'a pair without a pool')
    const [a, b, fee] = chosen
    await open(`/add/?currency=${a}&currency=${b}&currency=${fee}`)
    await page.locator('#start-price-section').getByText('This pool must be initialized', { exact: false }).waitFor()
    await page.locator('#start-price-input').fill('2.5')
    await page.locator('#full-range').click()
    await page.locator('#full-range-understand').click()
    await page.waitForFunction(() => document.querySelector('#range-max input')?.value === '∞')
    assert.equal(await page.locator('#range-min input').inputValue(), '0')
    assert.equal(await page.locator('#range-min .step-down').isDisabled(), true)
    await page.locator('#add-liquidity-input-tokena input').fill('40')
    await page.waitForFunction(() => document.querySelector('#add-liquidity-input-tokenb input')?.value !== '')
    await approveThenSubmit('#add-liquidity-submit', ['#enable-a', '#enable-b'])
    const preview = page.locator('#position-preview')
    await preview.waitFor()
    const liquidity = BigInt(await preview.getAttribute('data-liquidity'))
    const amounts = [await rawOf(preview.locator('.preview-amount-0 .amount')), await rawOf(preview.locator('.preview-amount-1 .amount'))]
    await page.locator('#confirm-add-v3').click()
    const event = increaseLiquidityEvent(await minedReceipt(await submittedHash()), manager)
    assert.deepEqual([event.liquidity, event.amount0, event.amount1], [liquidity, ...amounts])
    assert.notEqual(await getPool(settings.contracts.v3Factory, a, b, fee), ZERO)
    await page.locator('button[aria-label="Close the dialog"]').click()
  })
})

describe('bad addresses', () => {
  for (const [path, expected] of [
    ['/increase/?tokenId=abc', 'Invalid position id.'],
    ['/increase/?tokenId=99999999&currency=PLS&fee=500', 'Position not found.'],
  ]) {
    test(`${path} says "${expected}"`, async () => {
      await page.goto(url(path))
      await page.locator('#increase-error').getByText(expected).waitFor()
    })
  }

  test('/add with malformed currencies and fee: no tier, no crash, nothing to sign', async () => {
    const errors = []
    page.on('pageerror', (e) => errors.push(e))
    await page.goto(url('/add/?currency=0xnotanaddress&currency=%3Cscript%3E&currency=3000'))
    await page.locator('#add-liquidity-title').getByText('Add V3 Liquidity').waitFor()
    await page.locator('#fee-tier-heading').getByText('V3 LP').waitFor()
    assert.equal(await page.locator('#pair-currency-a').innerText(), 'Select')
    assert.equal(await page.locator('#add-liquidity-submit').isDisabled().catch(() => true), true)
    assert.deepEqual(errors, [])
  })
})
