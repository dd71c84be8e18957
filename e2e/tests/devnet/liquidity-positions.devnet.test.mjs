import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import {
  account,
  addClassicLiquidity,
  balanceOf,
  chainSymbol,
  mintEarningPosition,
  owedFees,
  tokenAddress,
  withdrawable,
} from './liquidity-positions/chain.mjs'
import { connect, newWalletContext, openPage, receiptOf, rpc, sentCount, sentHash, settings, shownByToken as shownOn, startStack } from './fixtures.mjs'

// Account [3] mints its own position and classic holdings from the node, then
// every figure the pages show before signing is checked against what the
// chain pays, to the raw unit.

let stack
let page
let context
let wallet
let minted
const base = () => stack.server.base

before(async () => {
  stack = await startStack()
  minted = await mintEarningPosition(['usdc', 'dtoken'], 2500, 50)
  ;({ context, wallet } = await newWalletContext(stack.browser, { account }))
  ;({ page } = await openPage(context))
  await page.goto(`${base()}/pool/`)
  await connect(page)
})
after(async () => {
  await context?.close()
  await stack?.browser.close()
  await stack?.server.stop()
})

const raw = async (testId) => BigInt(await page.getByTestId(testId).getAttribute('data-raw'))

const shownByToken = (prefix) => shownOn(page, prefix)

/** Both balances at one block: read one by one at 'latest', a transaction mined between the reads splits them. */
async function balances(tokens) {
  const block = await rpc('eth_blockNumber')
  return Promise.all(tokens.map((t) => balanceOf(t, undefined, block)))
}

/** What the wallet's transaction number `index` moved in each token: its block against the block before. */
async function balanceChanges(index, tokens) {
  const receipt = await receiptOf(await sentHash(wallet, index))
  assert.equal(receipt.status, '0x1', 'the transaction succeeded')
  const block = BigInt(receipt.blockNumber)
  const at = (n) => Promise.all(tokens.map((t) => balanceOf(t, undefined, `0x${n.toString(16)}`)))
  const [then, now] = [await at(block - 1n), await at(block)]
  return now.map((v, k) => v - then[k])
}

describe('positions', () => {
  test('the list shows the minted position with its fee tier and range', async () => {
    const id = minted.tokenId.toString()
    const row = page.getByTestId(`position-${id}`)
    await row.waitFor()
    assert.equal(await row.getByTestId('fee-badge').textContent(), '0.25%')
    assert.equal(await row.getByTestId('range-tag').textContent(), 'Active')
  })

  test('the position page shows what the chain would pay; collecting pays exactly the fees shown', async () => {
    const id = minted.tokenId
    await page.goto(`${base()}/pool/id/?tokenId=${id}`)
    await page.getByTestId('position-page').waitFor()
    await page.locator('[data-testid^="fee-amount-"]').first().waitFor()
    const [want0, want1] = await withdrawable(id)
    const liquidity = await shownByToken('liquidity-amount-')
    assert.equal(liquidity[minted.token0.toLowerCase()], want0)
    assert.equal(liquidity[minted.token1.toLowerCase()], want1)
    const [owed0, owed1] = await owedFees(id)
    assert.ok(owed0 > 0n && owed1 > 0n, 'the trades earned fees on both sides')
    const fees = await shownByToken('fee-amount-')
    assert.deepEqual([fees[minted.token0.toLowerCase()], fees[minted.token1.toLowerCase()]], [owed0, owed1])

    const tokens = [minted.token0, minted.token1]
    const before = await balances(tokens)
    await page.getByTestId('collect-button').click()
    await page.getByRole('dialog', { name: 'Claim fees' }).getByRole('button', { name: 'Collect' }).click()
    await page.getByTestId('collect-button').getByText('Collected').waitFor()
    const after = await balances(tokens)
    assert.deepEqual([after[0] - before[0], after[1] - before[1]], [owed0, owed1])
  })

  test('removing half pays the amounts and fees shown', async () => {
    const id = minted.tokenId
    await page.goto(`${base()}/remove/?tokenId=${id}`)
    await page.getByTestId('remove-position').waitFor()
    await page.getByRole('button', { name: '50%' }).click()
    await page.getByTestId('remove-button').getByText('Remove').waitFor()
    const receive = await shownByToken('receive-')
    const fee = await shownByToken('fee-')
    const tokens = [minted.token0, minted.token1]
    const expected = tokens.map((t) => receive[t.toLowerCase()] + fee[t.toLowerCase()])
    assert.ok(expected.every((v) => v > 0n))
    const sends = sentCount(wallet)
    await page.getByTestId('remove-button').click()
    await page.getByTestId('confirm-remove').click()
    await page.getByText('Transaction Submitted').waitFor()
    assert.deepEqual(await balanceChanges(sends, tokens), expected)
  })

  test('a position of another owner offers no Add or Remove and cannot be removed', async () => {
    const other = settings.devnet.pools.find((p) => p.fee === 2500 && p.tokens.join() === 'usdc,dtoken').positions.at(-1).tokenId
    await page.goto(`${base()}/pool/id/?tokenId=${other}`)
    await page.getByTestId('position-page').waitFor()
    assert.equal(await page.getByRole('link', { name: 'Add' }).getAttribute('aria-disabled'), 'true')
    assert.equal(await page.getByRole('link', { name: 'Remove' }).getAttribute('aria-disabled'), 'true')
    assert.equal(await page.getByTestId('collect-button').isDisabled(), true)
    await page.goto(`${base()}/remove/?tokenId=${other}`)
    await page.getByTestId('remove-button').getByText('Not your position').waitFor()
    assert.equal(await page.getByTestId('remove-button').isDisabled(), true)
  })

  test('malformed and unknown token ids say the position is not found', async () => {
    for (const id of ['abc', '-1', '1e3', '99999999']) {
      await page.goto(`${base()}/pool/id/?tokenId=${encodeURIComponent(id)}`)
      await page.getByText('Position not found.').waitFor()
    }
  })
})

describe('classic pairs', () => {
  for (const [kind, pairKeys] of [
    ['v2', ['dai', 'dtoken']],
    ['v1', ['wpls', 'usdc']],
  ]) {
    test(`removing half of a ${kind} holding pays the amounts shown`, async () => {
      const lp = await addClassicLiquidity(kind, pairKeys)
      const tokens = pairKeys.map(tokenAddress)
      await page.goto(`${base()}/remove/${kind}/?currency=${tokens[0]}&currency=${tokens[1]}`)
      await page.getByTestId(`classic-remove-${kind}`).waitFor()
      await page.getByTestId('wallet-lp-balance').waitFor()
      assert.equal(await raw('wallet-lp-balance'), await balanceOf(lp))
      await page.getByRole('button', { name: '50%' }).click()
      await page.getByTestId('classic-remove-button').getByText('Remove').waitFor()
      const shown = [await raw('classic-receive-0'), await raw('classic-receive-1')]
      const enable = page.getByTestId('enable-button')
      if ((await enable.textContent()) !== 'Enabled') {
        await enable.click()
        await enable.getByText('Enabled').waitFor({ timeout: 30_000 })
      }
      const sends = sentCount(wallet)
      await page.getByTestId('classic-remove-button').click()
      await page.getByTestId('confirm-classic-remove').click()
      await page.getByText('Transaction Submitted').waitFor()
      assert.deepEqual(await balanceChanges(sends, tokens), shown)
    })
  }

  test('the finder finds a held pair and shows its LP balance', async () => {
    await page.goto(`${base()}/find/`)
    for (const [side, key] of [
      [0, 'dai'],
      [1, 'dtoken'],
    ]) {
      await page.getByTestId(`find-currency-${side}`).click()
      await page.locator('#token-search-input').fill(tokenAddress(key))
      await page.getByText(settings.tokens[key].symbol, { exact: true }).last().click()
    }
    await page.getByText('LP tokens in your wallet').waitFor()
    assert.equal(await raw('wallet-lp-balance'), await balanceOf(pairOf('dai', 'dtoken')))
  })
})

function pairOf(keyA, keyB) {
  return settings.devnet.pairs.find((p) => p.source === 'v2' && p.tokens.includes(keyA) && p.tokens.includes(keyB)).address
}

describe('burn dashboard', () => {
  test('burning a selected row converts the burn contract’s whole holding of that pair', async () => {
    const [dex] = settings.contracts.burnContracts
    const held = settings.devnet.burnHoldings
      .filter((h) => h.burnContract.toLowerCase() === dex.address.toLowerCase())
      .map((h) => ({
        ...h,
        tokens: settings.devnet.pairs.find((p) => p.address.toLowerCase() === h.pair.toLowerCase()).tokens,
      }))
    await page.goto(`${base()}/burn/`)
    const firstRow = page.getByTestId('burn-row').first()
    await firstRow.waitFor({ timeout: 30_000 })
    const pairText = await firstRow.locator('td').nth(1).textContent()
    // the page names tokens by what their contracts answer
    const texts = await Promise.all(held.map(({ tokens }) => Promise.all(tokens.map((key) => chainSymbol(tokenAddress(key))))))
    const holding = held.find((_, i) => [texts[i].join('/'), [...texts[i]].reverse().join('/')].includes(pairText))
    assert.ok(holding, `row ${pairText} is one of the seeded holdings`)
    const before = await balanceOf(holding.pair, dex.address)
    assert.ok(before > 0n)
    assert.equal(
      await firstRow.getByTestId('burn-balance').textContent(),
      Number(`${before / 10n ** 18n}.${(before % 10n ** 18n).toString().padStart(18, '0')}`).toFixed(4),
    )
    await firstRow.locator('input[type=checkbox]').check()
    await page.getByRole('button', { name: 'Burn Selected (1)' }).click()
    await page.getByText('LP burned successfully.').waitFor({ timeout: 30_000 })
    assert.equal(await balanceOf(holding.pair, dex.address), 0n)
  })
})
