import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { createRequire } from 'node:module'
import { pathToFileURL } from 'node:url'
import { repoRoot, recordToasts } from '../harness.mjs'
import { accounts, ensureConnected, newWalletContext, openPage, receiptOf, rpc, settings, startStack, waitUntil } from './fixtures.mjs'
import { balanceOf, callAs, sendAs } from './liquidity-positions/chain.mjs'

// Account [7] holds only PLS: it buys a token and adds liquidity from the
// node, then removes it through the pages authorised by a signed permit. What
// the page shows before signing is checked against what the pair pays, to the
// raw unit, and the wallet is checked to have been asked for the exact permit.

const requireFromDevnet = createRequire(`${repoRoot}/devnet/package.json`)
const viem = await import(pathToFileURL(requireFromDevnet.resolve('viem')).href.replace('/_cjs/', '/_esm/'))
const { decodeFunctionData, parseAbi } = viem

const owner = accounts[7]
const contracts = settings.contracts
const FAR_DEADLINE = 2n ** 40n
const PLS = 10n ** 18n

const ROUTER = parseAbi([
  'function swapExactETHForTokens(uint256 amountOutMin, address[] path, address to, uint256 deadline) payable returns (uint256[])',
  'function addLiquidityETH(address token, uint256 amountTokenDesired, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) payable returns (uint256, uint256, uint256)',
  'function removeLiquidityETH(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline)',
  'function removeLiquidityETHWithPermit(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s)',
])
const PAIR = parseAbi([
  'function nonces(address) view returns (uint256)',
  'function allowance(address, address) view returns (uint256)',
  'function approve(address, uint256) returns (bool)',
  'function getReserves() view returns (uint112, uint112, uint32)',
  'function token0() view returns (address)',
])

const pairs = {
  v2: { token: 'hex', router: contracts.v2Router, name: 'Velkor LP' },
  v1: { token: 'dtoken', router: contracts.v1Router, name: 'vlkr LP' },
}
const tokenOf = (kind) => settings.tokens[pairs[kind].token].address
const lpOf = (kind) =>
  settings.devnet.pairs.find((p) => p.source === kind && p.tokens.includes('wpls') && p.tokens.includes(pairs[kind].token)).address

/** LP tokens of the kind's PLS pair for account [7]: buys the token with PLS, then deposits it with PLS. */
async function addNativeLiquidity(kind) {
  const { router } = pairs[kind]
  const token = tokenOf(kind)
  await sendAs(owner, router, ROUTER, 'swapExactETHForTokens', [0n, [contracts.wrappedNative, token], owner, FAR_DEADLINE], 1_000_000n * PLS)
  const bought = await balanceOf(token, owner)
  await sendAs(owner, token, PAIR, 'approve', [router, bought])
  // more PLS than the price asks for: the router returns the rest
  await sendAs(owner, router, ROUTER, 'addLiquidityETH', [token, bought, 0n, 0n, owner, FAR_DEADLINE], 10_000_000n * PLS)
}

let stack
let context
let wallet
let page
let toasts
const base = () => stack.server.base

before(async () => {
  stack = await startStack()
  await addNativeLiquidity('v2')
  await addNativeLiquidity('v1')
  ;({ context, wallet } = await newWalletContext(stack.browser, { account: owner }))
  ;({ page } = await openPage(context))
  await page.goto(`${base()}/remove/v2/?currency=PLS&currency=${tokenOf('v2')}`)
  await ensureConnected(page)
})
after(async () => {
  await context?.close()
  await stack?.browser.close()
  await stack?.server.stop()
})

const nativeBalance = async () => BigInt(await rpc('eth_getBalance', [owner, 'latest']))
const nonceOf = (kind) => callAs(owner, lpOf(kind), PAIR, 'nonces', [owner])
const allowanceOf = (kind) => callAs(owner, lpOf(kind), PAIR, 'allowance', [owner, pairs[kind].router])
const raw = async (testId) => BigInt(await page.getByTestId(testId).getAttribute('data-raw'))
const enable = () => page.getByTestId('enable-button')
const sent = (method) => wallet.requests.filter((r) => r.method === method)

/** Opens the kind's removal page for PLS and its token and picks a share; returns the raw amounts shown [PLS, token]. */
async function pick(kind, share) {
  await page.goto(`${base()}/remove/${kind}/?currency=PLS&currency=${tokenOf(kind)}`)
  await ensureConnected(page)
  await page.getByTestId(`classic-remove-${kind}`).waitFor()
  toasts = await recordToasts(page)
  await page.getByRole('button', { name: share, exact: true }).click()
  await page.getByTestId('classic-remove-button').getByText('Remove').waitFor()
  await enable().getByText('Enable', { exact: true }).waitFor()
  return [await raw('classic-receive-0'), await raw('classic-receive-1')]
}

/** The typed data of the latest signing request, as the wallet received it. */
function lastSigningRequest() {
  const [, json] = sent('eth_signTypedData_v4').at(-1).params
  return JSON.parse(json)
}

/** Confirms the open removal and waits for it to be mined; returns the hash and the decoded router call. */
async function confirmRemoval() {
  const before = sent('eth_sendTransaction').length
  await page.getByTestId('confirm-classic-remove').click()
  const link = page.getByRole('link', { name: 'View on Explorer' })
  await link.waitFor()
  const hash = (await link.getAttribute('href')).match(/0x[0-9a-fA-F]{64}/)[0]
  const receipt = await receiptOf(hash)
  assert.equal(receipt.status, '0x1')
  const requests = sent('eth_sendTransaction').slice(before)
  assert.equal(requests.length, 1, 'one transaction: the removal')
  return { receipt, call: decodeFunctionData({ abi: ROUTER, data: requests[0].params[0].data }), to: requests[0].params[0].to }
}

const gasCost = (receipt) => BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice)
const minimum = (amount, bps) => (amount * (10000n - bps)) / 10000n

describe('classic removal with a signed permit', () => {
  for (const [kind, slippageBps] of [
    ['v2', 50n],
    ['v1', 1050n],
  ]) {
    test(`${kind}: the permit signed is exactly the burn, no approval is sent, and the pair pays what was shown`, async () => {
      const [shownPls, shownToken] = await pick(kind, '50%')
      const lp = lpOf(kind)
      const nonce = await nonceOf(kind)
      const txsBefore = sent('eth_sendTransaction').length
      await enable().click()
      await enable().getByText('Enabled').waitFor()
      assert.equal(await allowanceOf(kind), 0n, 'nothing approved on chain')
      await page.getByTestId('classic-remove-button').click()
      const burned = await raw('classic-burned-lp')

      const typed = lastSigningRequest()
      assert.equal(sent('eth_signTypedData_v4').at(-1).params[0].toLowerCase(), owner.toLowerCase())
      assert.equal(typed.primaryType, 'Permit')
      assert.deepEqual(typed.types.EIP712Domain.map((f) => `${f.type} ${f.name}`), ['string name', 'string version', 'uint256 chainId', 'address verifyingContract'])
      assert.deepEqual(typed.types.Permit.map((f) => `${f.type} ${f.name}`), ['address owner', 'address spender', 'uint256 value', 'uint256 nonce', 'uint256 deadline'])
      // addresses are compared as the 20 bytes the message hashes, whatever their letter case
      const address = (text) => text.toLowerCase()
      assert.deepEqual({ ...typed.domain, verifyingContract: address(typed.domain.verifyingContract) }, { name: pairs[kind].name, version: '1', chainId: 369, verifyingContract: address(lp) })
      const { message } = typed
      assert.deepEqual(
        [address(message.owner), address(message.spender), BigInt(message.value), BigInt(message.nonce)],
        [address(owner), address(pairs[kind].router), burned, nonce],
      )
      const latest = BigInt((await rpc('eth_getBlockByNumber', ['latest', false])).timestamp)
      assert.ok(BigInt(message.deadline) > latest && BigInt(message.deadline) <= latest + 1200n, 'deadline: the latest block plus the time to live')

      const [plsBefore, tokenBefore, lpBefore] = [await nativeBalance(), await balanceOf(tokenOf(kind), owner), await balanceOf(lp, owner)]
      const { receipt, call, to } = await confirmRemoval()
      assert.equal(sent('eth_sendTransaction').length, txsBefore + 1, 'no approval transaction')
      assert.equal(to.toLowerCase(), pairs[kind].router.toLowerCase())
      assert.equal(call.functionName, 'removeLiquidityETHWithPermit')
      const [token, liquidity, tokenMin, plsMin, recipient, deadline, approveMax] = call.args
      assert.deepEqual(
        [token, liquidity, tokenMin, plsMin, recipient, deadline, approveMax],
        [tokenOf(kind), burned, minimum(shownToken, slippageBps), minimum(shownPls, slippageBps), owner, BigInt(message.deadline), false],
      )

      const [plsAfter, tokenAfter, lpAfter] = [await nativeBalance(), await balanceOf(tokenOf(kind), owner), await balanceOf(lp, owner)]
      assert.deepEqual([plsAfter - plsBefore + gasCost(receipt), tokenAfter - tokenBefore, lpBefore - lpAfter], [shownPls, shownToken, burned])
      assert.equal(await nonceOf(kind), nonce + 1n, 'the permit was spent')
    })
  }

  test('a rejected signature is silent and changes nothing', async () => {
    await pick('v2', '25%')
    const nonce = await nonceOf('v2')
    const [signs, txs] = [sent('eth_signTypedData_v4').length, sent('eth_sendTransaction').length]
    wallet.rejectNextRequest()
    await enable().click()
    await waitUntil(() => sent('eth_signTypedData_v4').length > signs, 'the signing request')
    // the page has heard the refusal once the button is ready again
    await waitUntil(async () => (await enable().isEnabled()) && (await enable().textContent()) === 'Enable', 'Enable to be offered again')
    await page.waitForTimeout(1500)
    assert.equal(await enable().textContent(), 'Enable')
    assert.equal(await page.getByTestId('classic-remove-button').isDisabled(), true)
    assert.equal(sent('eth_sendTransaction').length, txs, 'no approval after a refusal')
    assert.ok(!(await toasts()).includes('Error'), 'no error shown')
    assert.deepEqual([await nonceOf('v2'), await allowanceOf('v2')], [nonce, 0n])
  })

  test('an input change or closing the dialog drops the signature', async () => {
    await pick('v2', '25%')
    await enable().click()
    await enable().getByText('Enabled').waitFor()
    assert.equal(await page.getByTestId('classic-remove-button').isEnabled(), true)
    await page.getByRole('button', { name: '75%', exact: true }).click()
    await enable().getByText('Enable', { exact: true }).waitFor()
    assert.equal(await enable().isEnabled(), true)
    assert.equal(await page.getByTestId('classic-remove-button').isDisabled(), true)

    await enable().click()
    await enable().getByText('Enabled').waitFor()
    await page.getByTestId('classic-remove-button').click()
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click()
    await enable().getByText('Enable', { exact: true }).waitFor()
    assert.equal(sent('eth_sendTransaction').filter((r) => r.params[0].to.toLowerCase() === lpOf('v2').toLowerCase()).length, 0, 'never approved')
  })

  test('a signing failure that is not a refusal falls back to an approval of the exact amount, which the removal then uses', async () => {
    const [shownPls, shownToken] = await pick('v2', '50%')
    const txs = sent('eth_sendTransaction').length
    wallet.failNextRequest()
    await enable().click()
    await enable().getByText('Enabled').waitFor({ timeout: 30_000 })
    const approvals = sent('eth_sendTransaction').slice(txs)
    assert.equal(approvals.length, 1)
    assert.equal(approvals[0].params[0].to.toLowerCase(), lpOf('v2').toLowerCase())
    const approval = decodeFunctionData({ abi: PAIR, data: approvals[0].params[0].data })
    await page.getByTestId('classic-remove-button').click()
    const burned = await raw('classic-burned-lp')
    assert.deepEqual([approval.functionName, ...approval.args], ['approve', pairs.v2.router, burned])

    const [plsBefore, tokenBefore] = [await nativeBalance(), await balanceOf(tokenOf('v2'), owner)]
    const { receipt, call } = await confirmRemoval()
    assert.equal(call.functionName, 'removeLiquidityETH')
    const [plsAfter, tokenAfter] = [await nativeBalance(), await balanceOf(tokenOf('v2'), owner)]
    assert.deepEqual([plsAfter - plsBefore + gasCost(receipt), tokenAfter - tokenBefore], [shownPls, shownToken])
    assert.equal(await allowanceOf('v2'), 0n, 'the approval was for exactly the burn')
  })
})

describe('the v2 page around the form', () => {
  test('its prices are the reserves\' ratio both ways, and its link swaps the native member for the wrapped token and back', async () => {
    await pick('v2', '25%')
    const hex = settings.tokens.hex
    const [r0, r1] = await callAs(owner, lpOf('v2'), PAIR, 'getReserves')
    const wplsFirst = (await callAs(owner, lpOf('v2'), PAIR, 'token0')).toLowerCase() === contracts.wrappedNative.toLowerCase()
    const [rPls, rHex] = wplsFirst ? [r0, r1] : [r1, r0]
    // price of one whole unit of each side in the other, as exact fractions to compare with six significant digits
    const ratios = {
      [`1 PLS = `]: (Number(rHex) / Number(rPls)) * 10 ** (18 - hex.decimals),
      [`1 ${hex.symbol} = `]: (Number(rPls) / Number(rHex)) * 10 ** (hex.decimals - 18),
    }
    const lines = await page.getByTestId('classic-price-line').allInnerTexts()
    for (const [prefix, ratio] of Object.entries(ratios)) {
      const line = lines.find((text) => text.startsWith(prefix))
      assert.ok(line, `a line starting ${prefix} in ${JSON.stringify(lines)}`)
      const shown = Number(line.slice(prefix.length).split(' ')[0])
      assert.ok(Math.abs(shown / ratio - 1) < 1e-5, `${line} against ${ratio}`)
    }

    const toWrapped = page.getByTestId('classic-receive-switch')
    assert.equal(await toWrapped.innerText(), 'Receive WPLS')
    await toWrapped.click()
    await page.waitForURL((url) => url.search.includes(`currency=${contracts.wrappedNative}`))
    assert.equal(new URL(page.url()).search, `?currency=${contracts.wrappedNative}&currency=${tokenOf('v2')}`)
    const back = page.getByTestId('classic-receive-switch')
    await back.getByText('Receive PLS').waitFor()
    await back.click()
    await page.waitForURL((url) => url.search === `?currency=PLS&currency=${tokenOf('v2')}`)
  })
})
