// Driving the swap form the way a person does.
import { accounts, newWalletContext, openPage } from '../fixtures.mjs'

export { sentCount } from '../fixtures.mjs'

export const SWAP_ACCOUNT = accounts[2]

/** A page on /swap/ with the query, the test wallet of the swap account connected; expert mode on request. */
export async function openSwap(stack, query = '', { expert = false, account = SWAP_ACCOUNT } = {}) {
  const { context, wallet } = await newWalletContext(stack.browser, { account })
  const { page, problems } = await openPage(context)
  if (expert) {
    await page.addInitScript(() => {
      localStorage.setItem('velkor:expert-mode', 'true')
      localStorage.setItem('velkor:expert-mode-acknowledgement', 'true')
    })
  }
  await page.goto(`${stack.server.base}/swap/${query ? `?${query}` : ''}`)
  await page.locator('#connect-wallet-button').first().click()
  // the wallet may announce itself more than once while the page starts
  await page.getByRole('button', { name: 'Velkor Test Wallet' }).first().click()
  await page.locator('#account-button').waitFor()
  await formRead(page)
  return { context, wallet, page, problems }
}

/**
 * Waits until the form has read the address bar: typing before that would
 * be replaced by what the address bar says.
 */
export async function formRead(page) {
  await page.waitForFunction(() => {
    const symbol = document.querySelector('#swap-currency-input .currency-symbol')?.textContent
    return symbol && symbol !== 'Select a currency'
  })
}

export const inputField = (page) => page.locator('#swap-currency-input .token-amount-input')
export const outputField = (page) => page.locator('#swap-currency-output .token-amount-input')

/** Types into one side and waits until the other side shows a quote; returns its raw units. */
export async function typeAndQuote(page, side, text) {
  const typed = side === 'output' ? outputField(page) : inputField(page)
  const other = side === 'output' ? '#swap-currency-input' : '#swap-currency-output'
  await typed.fill(text)
  // a quote for this very amount, and no search still running
  const handle = await page.waitForFunction(
    (sel) => !document.querySelector('#fetching-quote') && document.querySelector(sel)?.getAttribute('data-raw-amount'),
    other,
    { timeout: 60000 },
  )
  return BigInt(await handle.jsonValue())
}

/** The swap button area's single text once it is `text`. */
export async function buttonText(page, text) {
  await page.locator('#swap-button-area').getByText(text, { exact: true }).first().waitFor({ timeout: 60000 })
}

/** Opens the review, reads the amounts it shows, confirms; returns the amounts and the submitted hash. */
export async function reviewAndConfirm(page, buttonId = '#swap-button') {
  await page.locator(buttonId).click()
  const confirm = page.locator('#confirm-swap-or-send')
  await confirm.waitFor()
  const shown = {
    input: BigInt(await page.locator('#confirm-input-amount').getAttribute('data-raw-amount')),
    output: BigInt(await page.locator('#confirm-output-amount').getAttribute('data-raw-amount')),
  }
  await confirm.click()
  const hash = await submittedHash(page)
  await closeSubmitted(page)
  return { ...shown, hash }
}

/** The hash behind the submitted view's explorer link; a failure view fails with its text. */
export async function submittedHash(page) {
  const dialog = page.getByRole('dialog')
  const link = dialog.getByRole('link', { name: 'View on Explorer' })
  const failure = dialog.getByRole('alert')
  await Promise.race([link.waitFor({ timeout: 60000 }), failure.waitFor({ timeout: 60000 })])
  if (await failure.count()) throw new Error(`the swap failed: ${await failure.innerText()}`)
  const href = await link.getAttribute('href')
  const hash = href.match(/\/tx\/(0x[0-9a-fA-F]{64})$/)?.[1]
  if (!hash) throw new Error(`no transaction hash in ${href}`)
  return hash
}

/** The submitted view's own "Close" (not the dialog's corner button). */
export const closeSubmitted = (page) => page.getByRole('dialog').getByRole('button', { name: 'Close', exact: true }).click()

/** The amount field's text as typed, without the grouping commas it is shown with. */
export const fieldText = async (field) => (await field.inputValue()).replace(/,/g, '')

/** Answers the next browser prompts in order: a string types it, true accepts, false dismisses. */
export function answerDialogs(page, answers) {
  const asked = []
  const handler = async (dialog) => {
    asked.push(dialog.message())
    const answer = answers.shift()
    if (answer === false || answer === undefined) await dialog.dismiss()
    else await dialog.accept(typeof answer === 'string' ? answer : undefined)
  }
  page.on('dialog', handler)
  return { asked, stop: () => page.off('dialog', handler) }
}

