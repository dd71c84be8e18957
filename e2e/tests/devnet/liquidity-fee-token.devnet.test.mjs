import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { createRequire } from 'node:module'
import { pathToFileURL } from 'node:url'
import { repoRoot } from '../harness.mjs'
import { accounts, ensureConnected, newWalletContext, openPage, receiptOf, rpc, sentCount, sentHash, settings, startStack } from './fixtures.mjs'
import { balanceOf, sendAs } from './liquidity-positions/chain.mjs'

// Account [10] removes liquidity of the devnet's token that burns part of
// every transfer, paired with PLS, on /remove/v2. The plain router method
// cannot pay the token out (the router receives less than the pair let out),
// so the page must fall back to the fee-supporting method, signed and
// approved. PLS and LP move exactly as shown; the token arrives short by
// exactly the fee of its two transfers (pair → router → account), computed
// here from the token's rate, not read from the chain.

const requireFromDevnet = createRequire(`${repoRoot}/devnet/package.json`)
const viem = await import(pathToFileURL(requireFromDevnet.resolve('viem')).href.replace('/_cjs/', '/_esm/'))
const { decodeFunctionData, parseAbi } = viem

const owner = accounts[10]
const deployer = settings.devnet.deployer
const contracts = settings.contracts
const { feeOnTransfer } = settings.devnet
const token = settings.tokens[feeOnTransfer.token].address
const lp = feeOnTransfer.pairs.find((p) => p.source === 'v2').address
const FAR_DEADLINE = 2n ** 40n
const WHOLE = 10n ** 18n
const feeOf = (amount) => (amount * BigInt(feeOnTransfer.feeBps)) / 10_000n
const minimum = (amount, bps) => (amount * (10000n - bps)) / 10000n

const ERC20 = parseAbi(['function transfer(address, uint256) returns (bool)', 'function approve(address, uint256) returns (bool)'])
const ADD = parseAbi([
  'function addLiquidityETH(address token, uint256 amountTokenDesired, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) payable returns (uint256, uint256, uint256)',
])
// Every removal the page could send with a native member, so a wrong choice decodes too and fails by name.
const REMOVE = parseAbi([
  'function removeLiquidityETH(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline)',
  'function removeLiquidityETHSupportingFeeOnTransferTokens(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline)',
  'function removeLiquidityETHWithPermit(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s)',
  'function removeLiquidityETHWithPermitSupportingFeeOnTransferTokens(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s)',
])

let stack
let context
let wallet
let page
const base = () => stack.server.base

before(async () => {
  stack = await startStack()
  // the deployer pays no fee, so account [10] gets the whole amount; its own deposit is charged
  await sendAs(deployer, token, ERC20, 'transfer', [owner, 100_000n * WHOLE])
  await sendAs(owner, token, ERC20, 'approve', [contracts.v2Router, 100_000n * WHOLE])
  await sendAs(owner, contracts.v2Router, ADD, 'addLiquidityETH', [token, 100_000n * WHOLE, 0n, 0n, owner, FAR_DEADLINE], 1_000_000n * WHOLE)
  ;({ context, wallet } = await newWalletContext(stack.browser, { account: owner }))
  ;({ page } = await openPage(context))
  await page.goto(`${base()}/remove/v2/?currency=PLS&currency=${token}`)
  await ensureConnected(page)
})
after(async () => {
  await context?.close()
  await stack?.browser.close()
  await stack?.server.stop()
})

const raw = async (testId) => BigInt(await page.getByTestId(testId).getAttribute('data-raw'))
const enable = () => page.getByTestId('enable-button')
const sent = (method) => wallet.requests.filter((r) => r.method === method)
const hex = (n) => `0x${n.toString(16)}`

/** Account [10]'s PLS, token and LP, and the router's token, at one block. */
async function holdings(block) {
  const at = hex(block)
  return {
    pls: BigInt(await rpc('eth_getBalance', [owner, at])),
    token: await balanceOf(token, owner, at),
    lp: await balanceOf(lp, owner, at),
    routerToken: await balanceOf(token, contracts.v2Router, at),
  }
}

describe('removing liquidity of a token with a transfer fee against PLS', () => {
  for (const { authorisation, method, enableWith } of [
    { authorisation: 'signed', method: 'removeLiquidityETHWithPermitSupportingFeeOnTransferTokens', enableWith: () => {} },
    // a signing fault that is not a refusal makes the page approve the exact amount on chain instead
    { authorisation: 'approved', method: 'removeLiquidityETHSupportingFeeOnTransferTokens', enableWith: () => wallet.failNextRequest() },
  ]) {
    test(`${authorisation}: the plain method is not sent, the fee-supporting one is, and the chain pays what was shown less the token's fee`, async () => {
      await page.goto(`${base()}/remove/v2/?currency=PLS&currency=${token}`)
      await ensureConnected(page)
      await page.getByTestId('classic-remove-v2').waitFor()
      await page.getByRole('button', { name: '50%', exact: true }).click()
      await page.getByTestId('classic-remove-button').getByText('Remove').waitFor()
      const [shownPls, shownToken] = [await raw('classic-receive-0'), await raw('classic-receive-1')]
      enableWith()
      await enable().click()
      await enable().getByText('Enabled').waitFor({ timeout: 30_000 })
      await page.getByTestId('classic-remove-button').click()
      const burned = await raw('classic-burned-lp')

      const index = sentCount(wallet)
      await page.getByTestId('confirm-classic-remove').click()
      const receipt = await receiptOf(await sentHash(wallet, index))
      assert.equal(receipt.status, '0x1')
      await page.getByRole('link', { name: 'View on Explorer' }).waitFor()
      const requests = sent('eth_sendTransaction').slice(index)
      assert.equal(requests.length, 1, 'one transaction: the removal')
      const { to, data } = requests[0].params[0]
      assert.equal(to.toLowerCase(), contracts.v2Router.toLowerCase())
      const call = decodeFunctionData({ abi: REMOVE, data })
      assert.equal(call.functionName, method)
      const [callToken, liquidity, tokenMin, plsMin, recipient] = call.args
      assert.deepEqual([callToken, liquidity, tokenMin, plsMin, recipient], [token, burned, minimum(shownToken, 50n), minimum(shownPls, 50n), owner])

      const block = BigInt(receipt.blockNumber)
      const [then, now] = [await holdings(block - 1n), await holdings(block)]
      const gas = BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice)
      const atRouter = shownToken - feeOf(shownToken) + then.routerToken
      assert.deepEqual(
        { pls: now.pls - then.pls + gas, lp: then.lp - now.lp, token: now.token - then.token },
        { pls: shownPls, lp: burned, token: atRouter - feeOf(atRouter) },
      )
      assert.ok(feeOf(shownToken) > 0n, 'a fee was taken')

      // closing after a hash puts the share back to 0
      await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click()
      await page.getByTestId('classic-percent').getByText('0%', { exact: true }).waitFor()
      assert.equal(await page.getByTestId('classic-remove-button').textContent(), 'Enter an amount')
    })
  }
})
