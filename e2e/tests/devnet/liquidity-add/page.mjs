// Reading the liquidity forms' amount panels the way a person sees them.
import assert from 'node:assert/strict'
import { settings, token } from '../fixtures.mjs'
import { classicUsdText, rawOf } from '../swap/chain.mjs'

/** The amount a deposit panel's field shows, as raw units of a currency with `decimals`. */
export async function depositFieldRaw(page, panel, decimals) {
  const text = await page.locator(`${panel} .token-amount-input`).inputValue()
  return rawOf(text.replace(/,/g, ''), decimals)
}

/**
 * Polls `read` (giving [shown, expected]) until the two agree, then once more asserts them
 * equal: what the page shows follows the chain a block later.
 */
export async function settlesTo(read, what, { ms = 15_000 } = {}) {
  let [shown, expected] = await read()
  for (const end = Date.now() + ms; shown !== expected && Date.now() < end; ) {
    await new Promise((resolve) => setTimeout(resolve, 200))
    ;[shown, expected] = await read()
  }
  assert.equal(shown, expected, what)
}

/**
 * Each panel's dollar line equals the amount its field shows priced by the classic pairs
 * on chain (computed here in BigInt, independently of the page).
 */
export async function expectUsdLinesFromChain(page, panels) {
  const prices = { usdc: token('usdc'), wpls: token('wpls').address }
  for (const [panel, key] of panels) {
    const decimals = key === 'PLS' ? 18 : token(key).decimals
    const address = key === 'PLS' ? prices.wpls : token(key).address
    const line = page.locator(`${panel} .currency-usd-value`)
    await settlesTo(async () => {
      const raw = await depositFieldRaw(page, panel, decimals)
      const expected = await classicUsdText(settings.contracts.v2Factory, { token: address, raw }, prices)
      assert.ok(expected, `no classic price for ${key}`)
      return [(await line.count()) ? await line.textContent() : undefined, expected]
    }, `dollar value of ${panel}`)
  }
}
