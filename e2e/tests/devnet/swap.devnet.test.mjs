// The swap view on the devnet in Chromium: what the review shows before
// signing is what the chain does, to the raw unit (the recipient's balance
// change at the receipt's block). Account [2] trades; reserves move between
// scenarios, so every check reads the chain before and after.
import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { accounts, sentHash, settings, startStack, token } from './fixtures.mjs'
import { balanceAt, balanceChange, classicUsdText, exactDecimal, rawOf, syncChainClock } from './swap/chain.mjs'
import { SWAP_ACCOUNT, answerDialogs, buttonText, closeSubmitted, fieldText, formRead, inputField, openSwap, outputField, reviewAndConfirm, sentCount, submittedHash, typeAndQuote } from './swap/page.mjs'

let stack
before(async () => {
  stack = await startStack()
})
after(async () => {
  await stack?.browser.close()
  await stack?.server.stop()
})

const addr = (key) => token(key).address
const pair = (input, output) => `inputCurrency=${input}&outputCurrency=${output}`

/** Enables the input token when the approval flow shows, then waits for the swap button. */
async function approveIfAsked(page, symbol) {
  const approve = page.locator('#swap-approve-button')
  // decided once the form asks for approval or lets the swap go; a disabled "Swap" shows while the allowance is read
  await page.waitForFunction(
    () => document.querySelector('#swap-approve-button') || document.querySelector('#swap-button:not([disabled])'),
    null,
    { timeout: 60000 },
  )
  if ((await approve.count()) === 0) return false
  await approve.getByText(`Enable ${symbol}`).waitFor()
  await page.locator('.progress-step-done').waitFor({ state: 'detached' })
  await approve.click()
  await approve.getByText('Enabled').waitFor({ timeout: 60000 })
  await page.locator('.progress-step-done').waitFor()
  return true
}

describe('swaps equal their quotes', () => {
  test('native to token, exact input: the output received is the quoted output', async () => {
    const { context, page, problems } = await openSwap(stack, pair('PLS', addr('usdc')))
    const quoted = await typeAndQuote(page, 'input', '20000')
    await page.locator('#swap-detail-bound').getByText('Minimum received').waitFor()
    await buttonText(page, 'Swap')
    const shown = await reviewAndConfirm(page)
    assert.equal(shown.input, 20000n * 10n ** 18n)
    assert.equal(shown.output, quoted)
    assert.equal(await balanceChange(shown.hash, addr('usdc'), SWAP_ACCOUNT), shown.output)
    assert.equal(-(await balanceChange(shown.hash, 'native', SWAP_ACCOUNT)), shown.input)
    // the typed amount clears once the submitted view is closed
    assert.equal(await inputField(page).inputValue(), '')
    const records = await page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('persist:primary')).transactions)[369])
    const record = records[shown.hash]
    assert.equal(record.type, 'swap')
    assert.match(record.summary, /^Swap 20000 PLS for min\. [\d.]+ USDC$/)
    assert.deepEqual(problems.errors, [])
    await context.close()
  })

  test('token to token with the approval flow: enable, then swap', async () => {
    const { context, page } = await openSwap(stack, pair(addr('usdc'), addr('dai')))
    const quoted = await typeAndQuote(page, 'input', '2500')
    await approveIfAsked(page, 'USDC')
    const shown = await reviewAndConfirm(page)
    assert.equal(shown.output, quoted)
    assert.equal(await balanceChange(shown.hash, addr('dai'), SWAP_ACCOUNT), shown.output)
    assert.equal(-(await balanceChange(shown.hash, addr('usdc'), SWAP_ACCOUNT)), 2500n * 10n ** 6n)
    await context.close()
  })

  test('exact output: at least the typed output arrives, exactly as reviewed, for exactly the quoted input', async () => {
    const { context, page } = await openSwap(stack, pair(addr('usdc'), addr('dai')))
    const quotedIn = await typeAndQuote(page, 'output', '1000')
    await page.locator('#swap-currency-input .currency-input-label').getByText('From (estimated)').waitFor()
    await approveIfAsked(page, 'USDC')
    const route = await page.locator('#view-trade-route').innerText()
    const exactOut = await reviewAndConfirm(page)
    // a classic hop pays what its rounded-up input buys: a 6-decimal input's last unit is worth ~10^12 raw DAI
    assert.ok(exactOut.output >= 1000n * 10n ** 18n, `review shows ${exactOut.output}`)
    assert.equal(exactOut.input, quotedIn)
    assert.equal(await balanceChange(exactOut.hash, addr('dai'), SWAP_ACCOUNT), exactOut.output, `route: ${route}`)
    assert.equal(-(await balanceChange(exactOut.hash, addr('usdc'), SWAP_ACCOUNT)), exactOut.input)
    await context.close()
  })

  test('a large trade splits over several routes and still pays exactly the quote', async () => {
    const { context, page } = await openSwap(stack, pair('PLS', addr('usdc')))
    const dialogs = answerDialogs(page, [true, 'confirm'])
    await typeAndQuote(page, 'input', '300000000')
    const routeButton = page.locator('#view-trade-route')
    await routeButton.getByText(/^\d+ Separate Routes$/).waitFor({ timeout: 60000 })
    await routeButton.click()
    const labels = await page.locator('#route-modal .route-pair-node').allInnerTexts()
    assert.ok(labels.some((l) => l === 'V2'), `no V2 hop in ${labels}`)
    assert.ok(labels.some((l) => /^V3 \(/.test(l)), `no concentrated hop in ${labels}`)
    await page.getByRole('button', { name: 'Close the dialog' }).click()
    const shown = await reviewAndConfirm(page)
    assert.equal(await balanceChange(shown.hash, addr('usdc'), SWAP_ACCOUNT), shown.output)
    dialogs.stop()
    await context.close()
  })

  test('a pair only V1 has: the V1 button, then exactly the V1 quote', async () => {
    await syncChainClock()
    const { context, page } = await openSwap(stack, pair('PLS', addr('btc')))
    await typeAndQuote(page, 'input', '5000')
    await page.locator('#view-trade-route').getByText('PLS > ₿').waitFor()
    await page.locator('#swap-v1-button').getByText('Swap').waitFor()
    const shown = await reviewAndConfirm(page, '#swap-v1-button')
    assert.equal(await balanceChange(shown.hash, addr('btc'), SWAP_ACCOUNT), shown.output)
    // the V1 path clears the typed amount at once
    assert.equal(await inputField(page).inputValue(), '')
    await context.close()
  })

  test('wrap and unwrap move exactly the typed amount', async () => {
    const { context, wallet, page } = await openSwap(stack, pair('PLS', addr('wpls')))
    await inputField(page).fill('7.5')
    assert.equal(await outputField(page).inputValue(), '7.5')
    const sends = sentCount(wallet)
    await page.locator('#wrap-button').getByText('Wrap').click()
    assert.equal(await balanceChange(await sentHash(wallet, sends), addr('wpls'), SWAP_ACCOUNT), 7_500_000_000_000_000_000n)
    // switching writes the address bar; the typed text stays, now on the other side
    await page.locator('#switch-currencies-button').click()
    await page.waitForURL((url) => url.searchParams.get('inputCurrency') === addr('wpls'))
    assert.equal(await outputField(page).inputValue(), '7.5')
    assert.equal(await inputField(page).inputValue(), '7.5')
    await page.locator('#wrap-button').getByText('Unwrap').click()
    assert.equal(await balanceChange(await sentHash(wallet, sends + 1), addr('wpls'), SWAP_ACCOUNT), -7_500_000_000_000_000_000n)
    await context.close()
  })

  test('expert mode sends straight away, to the recipient typed', async () => {
    const recipient = accounts[7]
    const { context, wallet, page } = await openSwap(stack, pair('PLS', addr('dai')), { expert: true })
    await page.locator('#add-recipient-button').click()
    const address = page.locator('#recipient .recipient-address-input')
    await address.fill(` ${recipient.slice(0, 20)} ${recipient.slice(20)} `)
    assert.equal(await address.inputValue(), recipient)
    await page.locator('#recipient').getByText(/^\(View on /).waitFor()
    const quoted = await typeAndQuote(page, 'input', '30000')
    await buttonText(page, 'Swap')
    const sends = sentCount(wallet)
    await page.locator('#swap-button').click()
    // no review in expert mode: the wallet's answer gives the transaction to follow
    assert.equal(await balanceChange(await sentHash(wallet, sends), addr('dai'), recipient), quoted)
    await context.close()
  })
})

describe('prompts, refusals and texts', () => {
  // the V1-only pair has one route, so its impact follows from its reserves alone
  test('5 % and 10 % price impact: a refusal sends nothing, agreeing sends', async () => {
    await syncChainClock()
    const { context, page, wallet } = await openSwap(stack, pair('PLS', addr('btc')))
    for (const [amount, refuse, agree] of [
      ['60000000', false, true],
      ['110000000', 'nope', 'confirm'],
    ]) {
      const dialogs = answerDialogs(page, [refuse, agree])
      await typeAndQuote(page, 'input', amount)
      await page.locator('#swap-v1-button').getByText('Swap Anyway').waitFor({ timeout: 60000 })
      await page.locator('#swap-v1-button').click()
      const sent = sentCount(wallet)
      await page.locator('#confirm-swap-or-send').click()
      await page.waitForFunction(() => document.querySelector('#confirm-swap-or-send')?.textContent === 'Swap Anyway')
      assert.equal(dialogs.asked.length, 1)
      assert.equal(sentCount(wallet), sent)
      const quoted = BigInt(await page.locator('#confirm-output-amount').getAttribute('data-raw-amount'))
      await page.locator('#confirm-swap-or-send').click()
      const hash = await submittedHash(page)
      const message =
        amount === '60000000'
          ? 'This swap has a price impact of at least 5%. Please confirm that you would like to continue with this swap.'
          : 'This swap has a price impact of at least 10%. Please type the word "confirm" to continue with this swap.'
      assert.deepEqual(dialogs.asked, [message, message])
      assert.equal(await balanceChange(hash, addr('btc'), SWAP_ACCOUNT), quoted)
      await closeSubmitted(page)
      dialogs.stop()
    }
    await context.close()
  })

  test('a wallet rejection is silent and leaves the form as it was', async () => {
    const { context, page, wallet } = await openSwap(stack, pair('PLS', addr('usdc')))
    await typeAndQuote(page, 'input', '1234')
    await page.locator('#swap-button').click()
    wallet.rejectNextRequest()
    await page.locator('#confirm-swap-or-send').click()
    // back at the review, without an error
    await page.locator('#confirm-swap-or-send').getByText('Confirm Swap').waitFor()
    assert.equal(await page.getByRole('dialog').getByRole('alert').count(), 0)
    await page.getByRole('button', { name: 'Close the dialog' }).click()
    assert.equal(await fieldText(inputField(page)), '1234')
    await context.close()
  })

  test('texts: unknown address, no liquidity, insufficient balance, wrong network', async () => {
    const unknown = '0x000000000000000000000000000000000000dEaD'
    const { context, page, wallet } = await openSwap(stack, pair('PLS', unknown.toLowerCase()))
    // the placeholder symbol "TOKEN-0x000000" is longer than 10 characters, so the panel shortens it
    await page.locator('#swap-currency-output .currency-symbol').getByText('TOKE...00000', { exact: true }).waitFor()
    await inputField(page).fill('10')
    await page.locator('#swap-no-route').getByText('Insufficient liquidity for this trade.').waitFor({ timeout: 60000 })

    // typed on the output side, a pair only V1 has gets no quote
    await page.goto(`${stack.server.base}/swap/?${pair('PLS', addr('btc'))}&exactField=output&exactAmount=0.001`)
    await formRead(page)
    await page.locator('#swap-no-route').getByText('Insufficient liquidity for this trade.').waitFor({ timeout: 60000 })

    await page.goto(`${stack.server.base}/swap/?${pair(addr('usdc'), addr('dai'))}&exactAmount=900000000`)
    await formRead(page)
    await buttonText(page, 'Insufficient USDC balance')
    assert.equal(await page.locator('#swap-button').isDisabled(), true)

    await wallet.switchChain(1)
    await page.locator('#swap-button').getByText('Wrong Network').click()
    await page.getByRole('heading', { name: 'Networks' }).waitFor()
    await context.close()
  })
})

/** Polls `read` until it gives `expected` or the time is up, then compares, so a mismatch shows both texts. */
async function settlesTo(read, expected, ms = 15000) {
  let seen = await read()
  for (const end = Date.now() + ms; seen !== expected && Date.now() < end; ) {
    await new Promise((r) => setTimeout(r, 200))
    seen = await read()
  }
  assert.equal(seen, expected)
}

/** The price text of the chart dialog for the ranges the devnet's tokens fall in. */
function chartPriceText(price) {
  if (price >= 1 && price < 1000) return `$${price.toFixed(2)}`
  if (price >= 0.01 && price < 1) return `$${price.toFixed(4)}`
  throw new Error(`no expected text for the price ${price}`)
}

describe('the currency panels', () => {
  const usdLine = (page, side) => page.locator(`#swap-currency-${side} .currency-usd-value`)

  for (const { what, input, output, typed } of [
    { what: 'native in (through its USDC pair), USDC out (worth itself)', input: 'PLS', output: 'usdc', typed: '20000' },
    { what: 'a token in (by the pairs rule), native out', input: 'dai', output: 'PLS', typed: '1234.5' },
  ]) {
    test(`dollar values equal the classic pairs' prices: ${what}`, async () => {
      const id = (key) => (key === 'PLS' ? 'PLS' : addr(key))
      const { context, page } = await openSwap(stack, pair(id(input), id(output)))
      await typeAndQuote(page, 'input', typed)
      const prices = { usdc: token('usdc'), wpls: addr('wpls') }
      for (const [side, key] of [
        ['input', input],
        ['output', output],
      ]) {
        const field = side === 'input' ? inputField(page) : outputField(page)
        const decimals = key === 'PLS' ? 18 : token(key).decimals
        // the line values the amount the field shows
        const raw = rawOf(await fieldText(field), decimals)
        const expected = await classicUsdText(settings.contracts.v2Factory, { token: key === 'PLS' ? addr('wpls') : addr(key), raw }, prices)
        assert.ok(expected, `no classic price for ${key}`)
        await settlesTo(() => usdLine(page, side).textContent({ timeout: 30000 }), expected)
      }
      await context.close()
    })
  }

  for (const { what, input, reserve } of [
    { what: 'native: the balance less 0.001', input: 'PLS', reserve: 10n ** 15n },
    { what: 'a token: the whole balance', input: 'usdc', reserve: 0n },
  ]) {
    test(`the balance line enters the most that may be spent, ${what}`, async () => {
      const native = input === 'PLS'
      const { context, page } = await openSwap(stack, pair(native ? 'PLS' : addr(input), addr('dai')))
      const balance = page.locator('#swap-currency-input .currency-balance')
      await balance.getByText(/^Balance: [\d,.]+$/).waitFor({ timeout: 30000 })
      await balance.click()
      const held = await balanceAt(native ? 'native' : addr(input), SWAP_ACCOUNT)
      const expected = exactDecimal(held > reserve ? held - reserve : 0n, native ? 18 : token(input).decimals)
      await settlesTo(() => fieldText(inputField(page)), expected)
      await context.close()
    })
  }

  test('a token offers its 24h chart, drawn from the statistics service, and its address to copy', async () => {
    const dai = token('dai')
    const { context, page } = await openSwap(stack, pair('PLS', dai.address))
    // the native currency has no chart and no address
    assert.equal(await page.locator('#swap-currency-input [title="View 24h price chart"]').count(), 0)
    await page.locator('#swap-currency-output [title="View 24h price chart"]').click()
    const dialog = page.getByRole('dialog')
    await dialog.getByRole('heading', { name: `${dai.symbol} - 24h Stats` }).waitFor()
    await dialog.getByText('24h Change').waitFor({ timeout: 30000 })

    const res = await fetch(`${process.env.DEVNET_ANALYTICS_URL}/token-pairs/v1/pulsechain/${dai.address}`)
    const [first] = await res.json()
    const change = Number(first.priceChange?.h24 ?? 0)
    assert.equal(await dialog.getByTestId('price-change').textContent(), `${change > 0 ? '+' : ''}${change.toFixed(2)}%`)
    assert.equal(await dialog.getByTestId('current-price').textContent(), chartPriceText(Number(first.priceUsd)))
    // the area is painted: some pixel of the chart's canvases is not transparent
    await page.waitForFunction(
      () =>
        [...document.querySelectorAll('[role="dialog"] canvas')].some((c) => {
          if (!c.width || !c.height) return false
          const data = c.getContext('2d')?.getImageData(0, 0, c.width, c.height).data ?? []
          for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) return true
          return false
        }),
      null,
      { timeout: 30000 },
    )
    await dialog.getByRole('button', { name: 'Close the dialog' }).click()

    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: stack.server.base })
    await page.locator('#swap-currency-output').getByRole('button', { name: 'Copy token address' }).click()
    await page.locator('#swap-currency-output').getByRole('tooltip').getByText('Copied token address').waitFor()
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), dai.address)
    await context.close()
  })

  test('a token the statistics service does not know opens the chart on its empty state', async () => {
    const unknown = '0x000000000000000000000000000000000000dEaD'
    const { context, page } = await openSwap(stack, pair('PLS', unknown.toLowerCase()))
    await page.locator('#swap-currency-output [title="View 24h price chart"]').click()
    const dialog = page.getByRole('dialog')
    await dialog.getByText('No chart data available').waitFor({ timeout: 30000 })
    await dialog.getByText('Please check if the token address is correct').waitFor()
    await context.close()
  })
})
