import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { isUnexpectedCspViolation, recordToasts } from '../harness.mjs'
import { accounts, connect, newWalletContext, openPage, rpc, serveTokenLists, settings, startStack, token } from './fixtures.mjs'
import { formRead } from './swap/page.mjs'

let stack
before(async () => {
  stack = await startStack()
})
after(async () => {
  await stack?.browser.close()
  await stack?.server.stop()
})

const swapUrl = () => `${stack.server.base}/swap/`
const persisted = (page) =>
  page.evaluate(() => {
    const raw = localStorage.getItem('persist:primary')
    if (!raw) return undefined
    const doc = JSON.parse(raw)
    return { user: JSON.parse(doc.user), transactions: JSON.parse(doc.transactions) }
  })

describe('wallet', () => {
  test('connect shows the pending count; disconnect clears only this chain’s transactions', async () => {
    const { context } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    const account = accounts[1]
    const never = '0x' + 'ab'.repeat(32)
    // A transaction that will never be mined on this chain, and one on another chain.
    await page.addInitScript(
      ({ account, never }) => {
        if (localStorage.getItem('persist:primary')) return
        const now = Date.now()
        const tx = (hash) => ({ hash, from: account, addedTime: now, summary: 'Stuck' })
        localStorage.setItem(
          'persist:primary',
          JSON.stringify({
            user: JSON.stringify({ tokens: {}, pairs: {}, userSlippageTolerance: 50, userFarmStakedOnly: 'onFinished' }),
            transactions: JSON.stringify({ 369: { [never]: tx(never) }, 1: { [never]: tx(never) } }),
            _persist: JSON.stringify({ version: 1, rehydrated: true }),
          }),
        )
      },
      { account, never },
    )
    await page.goto(swapUrl())
    await connect(page)
    // Both records are recent and unmined: the button counts them over all chains.
    await page.getByText('2 Pending').waitFor()
    await page.locator('#account-button').click()
    await page.getByText('Recent Transactions').waitFor()
    await page.locator('#disconnect-wallet').click()
    await page.locator('#connect-wallet-button').first().waitFor()
    await page.waitForFunction(() => {
      const doc = JSON.parse(localStorage.getItem('persist:primary') ?? '{}')
      const txs = JSON.parse(doc.transactions ?? '{}')
      return Object.keys(txs[369] ?? {}).length === 0
    })
    const state = await persisted(page)
    assert.deepEqual(Object.keys(state.transactions[1]), [never])
    await context.close()
  })

  test('"Wrong Network" when the wallet is on another chain; it opens the network choice', async () => {
    const { context, wallet } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await connect(page)
    await page.locator('#swap-button').waitFor()
    await wallet.switchChain(1)
    const button = page.locator('#swap-button')
    await button.getByText('Wrong Network').waitFor()
    await button.click()
    await page.getByRole('heading', { name: 'Networks' }).waitFor()
    await context.close()
  })
})

describe('settings', () => {
  test('slippage and deadline messages, storage, reload and a second tab', async () => {
    const { context } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await page.locator('#open-settings-dialog-button-VELKOR').click()
    const input = page.locator('#slippage-input')
    const cases = [
      ['0.1', 10, 'Your transaction may fail'],
      ['5.01', 501, 'Your transaction may be frontrun'],
      ['1.5', 150, null],
      ['50', 150, 'Enter a valid slippage percentage'],
    ]
    for (const [typed, stored, message] of cases) {
      await input.fill(typed)
      await page.waitForFunction((v) => localStorage.getItem('ruv:slippage') === String(v), stored)
      if (message) await page.locator('#slippage-message').getByText(message).waitFor()
      else assert.equal(await page.locator('#slippage-message').count(), 0)
    }
    const deadline = page.locator('#deadline-input')
    await deadline.fill('1')
    assert.equal(await page.evaluate(() => localStorage.getItem('ruv:user:tx-ttl')), null)
    await deadline.fill('2')
    await page.waitForFunction(() => localStorage.getItem('ruv:user:tx-ttl') === '120')

    // An ftp endpoint is refused without a request.
    await page.locator('#custom-rpc-input').fill('ftp://node.example')
    await page.locator('#custom-rpc-save').click()
    await page.locator('#custom-rpc-error').getByText('Invalid URL format').waitFor()

    // A second tab follows the change; a reload keeps it.
    const { page: second } = await openPage(context)
    await second.goto(swapUrl())
    await second.locator('#card-slippage').getByText('1.5%').waitFor()
    await input.fill('0.3')
    await second.locator('#card-slippage').getByText('0.3%').waitFor()
    await page.reload()
    await page.locator('#card-slippage').getByText('0.3%').waitFor()
    await page.locator('#card-deadline').getByText('2 min').waitFor()
    await context.close()
  })

  test('expert mode needs the typed "confirm"', async () => {
    const { context } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await page.locator('#open-settings-dialog-button-VELKOR').click()
    await page.locator('#toggle-expert-mode-button').click()
    const answers = ['nope', 'confirm']
    page.on('dialog', (d) => d.accept(answers.shift()))
    await page.locator('#confirm-expert-mode').click()
    assert.equal(await page.evaluate(() => localStorage.getItem('velkor:expert-mode')), null)
    await page.locator('#confirm-expert-mode').click()
    await page.waitForFunction(() => localStorage.getItem('velkor:expert-mode') === 'true')
    assert.equal(await page.locator('#toggle-expert-mode-button').isChecked(), true)
    await context.close()
  })
})

describe('token search', () => {
  test('by symbol, by name words and by pasted lower-case address', async () => {
    const { context } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await page.locator('#swap-currency-output .open-currency-select-button').click()
    const search = page.locator('#token-search-input')
    const usdc = token('usdc').address
    await search.fill('usdc')
    await page.locator(`.token-item-${usdc}`).waitFor()
    await search.fill('har dri')
    await page.locator(`.token-item-${token('hord').address}`).waitFor()
    await page.locator(`.token-item-${usdc}`).waitFor({ state: 'detached' })
    await search.fill(usdc.toLowerCase())
    assert.equal(await search.inputValue(), usdc)
    await page.locator(`.token-item-${usdc}`).waitFor()
    await search.fill('zzzz-nothing')
    await page.getByText('No results found.').waitFor()
    // Enter with the native symbol picks the native currency.
    await search.fill('pls')
    // Enter acts on the settled query: wait until the list shows its answer.
    await page.locator('.token-item-PLS').waitFor()
    await search.press('Enter')
    await page.locator('#swap-currency-output .currency-symbol').getByText('PLS').waitFor()
    await context.close()
  })

  test('an unlisted token is read from the chain (bytes32 name and symbol) and imported', async () => {
    const { context } = await newWalletContext(stack.browser)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await page.locator('#swap-currency-output .open-currency-select-button').click()
    const b32 = token('bytes32token').address
    await page.locator('#token-search-input').fill(b32.toLowerCase())
    const row = page.locator(`.token-item-${b32}`)
    await row.getByText('B32').waitFor()
    await row.getByRole('button', { name: 'Import' }).click()
    await page.getByRole('heading', { name: 'Import Tokens' }).waitFor()
    await page.getByText('Bytes32 Token (B32)').waitFor()
    const importButton = page.locator('#import-token-button')
    assert.equal(await importButton.isDisabled(), true)
    await page.locator('#import-token-understand').check()
    await importButton.click()
    await page.locator('#swap-currency-output .currency-symbol').getByText('B32').waitFor()
    const state = await persisted(page)
    assert.equal(state.user.tokens[369][b32].symbol, 'B32')
    await context.close()
  })

  test('token lists: a valid list is previewed and imported; invalid and unreachable ones show the error', async () => {
    const { context } = await newWalletContext(stack.browser)
    const lists = await serveTokenLists(context)
    const { page } = await openPage(context)
    await page.goto(swapUrl())
    await page.locator('#swap-currency-output .open-currency-select-button').click()
    await page.locator('#manage-tokens-button').click()
    const input = page.locator('#list-add-input')
    await input.fill('not a list')
    await page.getByText('Enter valid list location').waitFor()
    for (const url of [lists.invalidUrl, lists.closedUrl]) {
      await input.fill(url)
      await page.getByText('Error importing list').waitFor()
    }
    await input.fill(lists.validUrl)
    await page.locator('#list-preview').getByText('2 Tokens').waitFor()
    await page.locator('#list-preview-import').click()
    await page.getByRole('heading', { name: 'Import List' }).waitFor()
    await page.locator('#import-list-understand').check()
    await page.locator('#import-list-button').click()
    await page.getByRole('heading', { name: 'Manage' }).waitFor()
    const rowId = `list-row-${lists.validUrl.replace(/\./g, '-')}`
    await page.locator(`[id="${rowId}"]`).getByText('Fixture List').waitFor()
    // The list's tokens are now in the registry.
    await page.getByRole('button', { name: 'Back' }).click()
    await page.locator('#token-search-input').fill('fpepe')
    await page.locator(`.token-item-${token('pepe').address}`).waitFor()
    await context.close()
  })
})

describe('approval', () => {
  test('an exact approval is recorded, watched and reported; a rejection stays silent', async () => {
    const { context, wallet } = await newWalletContext(stack.browser, { account: accounts[2] })
    const { page, problems } = await openPage(context)
    await page.goto(swapUrl())
    await connect(page)
    // choosing before the form has read the address bar would be undone by that read
    await formRead(page)
    await page.locator('#swap-currency-input .open-currency-select-button').click()
    const usdc = token('usdc')
    await page.locator('#token-search-input').fill('usdc')
    await page.locator(`.token-item-${usdc.address}`).click()
    await page.locator('#swap-currency-input .token-amount-input').fill('1.5')
    // the swap form asks to enable exactly the typed input of an exact-input trade
    await page.locator('#swap-approve-button').getByText('Enable USDC').waitFor({ timeout: 60000 })

    const toasts = await recordToasts(page)
    wallet.rejectNextRequest()
    const declined = page.waitForEvent('console', (m) => m.text().startsWith('Failed to approve token'))
    await page.locator('#swap-approve-button').click()
    await declined
    assert.equal(Object.keys((await persisted(page))?.transactions?.[369] ?? {}).length, 0)

    await page.locator('#swap-approve-button').click()
    await page.getByText('Transaction receipt').waitFor({ timeout: 30000 })
    await page.locator('#swap-approve-button').getByText('Enabled').waitFor({ timeout: 20000 })
    // The declined request and the accepted one: exactly two approvals asked of the wallet.
    const sent = wallet.requests.filter((r) => r.method === 'eth_sendTransaction')
    assert.equal(sent.length, 2)
    const txs = Object.values((await persisted(page)).transactions[369])
    assert.equal(txs.length, 1)
    assert.equal(txs[0].type, 'approve')
    assert.equal(txs[0].summary, 'Approve USDC')
    assert.equal(txs[0].approval.amount, String(1.5 * 10 ** usdc.decimals))
    assert.equal(txs[0].receipt.status, 1)
    // The receipt is all that was reported: the declined request raised no toast.
    assert.deepEqual(await toasts(), ['Transaction receipt'])
    // The allowance on chain is exactly the amount, not the maximum.
    const data = '0xdd62ed3e' + accounts[2].slice(2).toLowerCase().padStart(64, '0') + settings.contracts.smartRouter.slice(2).toLowerCase().padStart(64, '0')
    const allowance = await rpc('eth_call', [{ to: usdc.address, data }, 'latest'])
    assert.equal(BigInt(allowance), BigInt(1.5 * 10 ** usdc.decimals))
    assert.deepEqual(problems.errors, [])
    // The chain is reached under the server's own content policy.
    assert.deepEqual(problems.console.filter((m) => isUnexpectedCspViolation(m.text, settings.csp.tagManagerOrigin)), [])
    await context.close()
  })
})
