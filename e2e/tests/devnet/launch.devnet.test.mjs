import assert from 'node:assert/strict'
import { after, before, describe, test } from 'node:test'
import { recordToasts } from '../harness.mjs'
import { accounts, connect, newWalletContext, openPage, settings, startStack, waitUntil } from './fixtures.mjs'
import { latestTransaction, read, readAddress, transfer } from './launch/token.mjs'
import { ZERO, erc20Balance, getPool, increaseLiquidityEvent, minedReceipt, nativeBalance } from './liquidity-add/chain.mjs'

// Account 5 launches (it holds only PLS); 8 and 9 are outsiders who trade the token.
const owner = accounts[5]
const holder = accounts[8]
const outsider = accounts[9]
const router = settings.contracts.v2Router
const manager = settings.contracts.positionManager
const wpls = settings.tokens.wpls.address
const TOKEN = 10n ** 18n

let stack
before(async () => {
  stack = await startStack()
})
after(async () => {
  await stack?.browser.close()
  await stack?.server.stop()
})

const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('tokenLauncher_state') ?? 'null'))
const sendRequests = (wallet) => wallet.requests.filter((r) => r.method === 'eth_sendTransaction').length

/** Waits for a toast with this title and exactly this description (a newer toast of the same title replaces the older). */
async function toast(page, title, description) {
  const alert = page.locator('[role=alert]', { has: page.locator('strong', { hasText: title }) })
  await alert.getByText(description, { exact: true }).waitFor()
}

describe('token launch', () => {
  test('deploy, verify, seed, limit, open and close a launch from the wallet, with a reload between', async () => {
    const { context, wallet } = await newWalletContext(stack.browser, { account: owner })
    const { page, problems } = await openPage(context)
    await page.goto(`${stack.server.base}/launch/`)
    await page.waitForURL('**/launch/step1/')
    await connect(page)
    let toastTitles = await recordToasts(page)

    // Step 1, bad input first: each supply problem under the field, lengths held by the fields.
    const supply = page.locator('#token-supply')
    for (const [typed, text] of [
      ['0', 'Must be greater than 0'],
      ['2e15', 'Exceeds maximum limit'],
      ['abc', 'Invalid format'],
      ['0x10', 'Invalid format'],
    ]) {
      await supply.fill(typed)
      assert.equal(await page.locator('#supply-error').textContent(), text)
    }
    // Typed as a user types: the fields hold at most 50 and 10 characters, the symbol in capitals.
    await page.locator('#token-name').pressSequentially('R'.repeat(60))
    assert.equal((await page.locator('#token-name').inputValue()).length, 50)
    await page.locator('#token-name').fill('Rocket Launch')
    await page.locator('#token-symbol').pressSequentially('rocketlaunch')
    assert.equal(await page.locator('#token-symbol').inputValue(), 'ROCKETLAUN')
    await page.locator('#token-symbol').fill('')
    await page.locator('#token-symbol').pressSequentially('rkt')
    assert.equal(await page.locator('#token-symbol').inputValue(), 'RKT')
    await supply.fill('1000000')
    assert.equal(await page.locator('#supply-preview').textContent(), '1,000,000.00 tokens')
    await page.locator('#token-owner').fill('0x1234')
    await page.locator('#deploy-token-button').click()
    assert.equal(await page.locator('#deploy-message').textContent(), 'Invalid owner address format')
    await page.locator('#use-connected-address').click()
    assert.equal((await page.locator('#token-owner').inputValue()).toLowerCase(), owner.toLowerCase())

    // A signature refused in the wallet: its text, nothing stored, the form still filled.
    wallet.rejectNextRequest()
    await page.locator('#deploy-token-button').click()
    await page.locator('#deploy-message', { hasText: 'User rejected the request.' }).waitFor()
    assert.equal(await stored(page), null)
    assert.equal(await page.locator('#token-name').inputValue(), 'Rocket Launch')

    await page.locator('#deploy-token-button').click()
    await page.locator('#deploy-message', { hasText: 'Deployment successful! Contract: ' }).waitFor({ timeout: 60_000 })
    const afterDeploy = await stored(page)
    const token = afterDeploy.contractAddress
    assert.equal(await page.locator('#deploy-message').textContent(), `Deployment successful! Contract: ${token.slice(0, 10)}...${token.slice(-10)}`)
    assert.deepEqual(
      { ...afterDeploy, timestamp: 0, deploymentTxHash: '' },
      {
        contractAddress: token,
        tokenName: 'Rocket Launch',
        tokenSymbol: 'RKT',
        totalSupply: (1_000_000n * TOKEN).toString(),
        initialOwner: afterDeploy.initialOwner,
        selectedRouter: 'v2',
        currentStep: 'step1',
        deploymentTxHash: '',
        lpTokenAmount: '',
        lpTxHash: '',
        timestamp: 0,
      },
    )
    assert.equal(afterDeploy.initialOwner.toLowerCase(), owner.toLowerCase())
    // The chain holds what the card showed: the whole supply with the owner, the router whitelisted, transfers paused.
    assert.deepEqual(await read(token, 'totalSupply()'), [1_000_000n * TOKEN])
    assert.deepEqual(await read(token, 'balanceOf(address)', [owner]), [1_000_000n * TOKEN])
    assert.equal((await readAddress(token, 'owner()')).toLowerCase(), owner.toLowerCase())
    assert.deepEqual(await read(token, 'routerWhitelist(address)', [router]), [1n])
    assert.deepEqual(await read(token, 'launchPhase()'), [0n])

    // Verification: the stand-in recompiles the submitted source and matches it against the chain.
    await page.locator('#verify-contract-button', { hasText: 'Verify Exact Match' }).click()
    await page.locator('#verification-result', { hasText: 'Verification submitted! Will show "Full Match" on PulseChain Scanner.' }).waitFor()
    await page.locator('#deploy-message', { hasText: 'Contract verification submitted! Check PulseChain Scanner in 1-2 minutes for exact match.' }).waitFor()
    // The stand-in compiles in the background: wait until it has decided either way.
    const verification = await waitUntil(
      async () => {
        const answer = await (await fetch(`${process.env.DEVNET_EXPLORER_URL}/api/v2/smart-contracts/${token}`)).json()
        return (answer.is_verified || answer.reason) && answer
      },
      'the explorer stand-in to decide on the verification',
      { timeout: 60_000 },
    )
    assert.equal(verification.is_verified, true, JSON.stringify(verification))
    assert.equal(verification.is_fully_verified, true)
    assert.equal(verification.name, 'VelkorLaunched')

    // A reload in the middle: the launch is offered for resuming with what was stored.
    await page.reload()
    toastTitles = await recordToasts(page)
    const resume = page.locator('#resume-dialog')
    await resume.waitFor()
    for (const line of ['Name: Rocket Launch', 'Symbol: RKT', `Contract: ${token}`, 'Last step: step1']) await resume.getByText(line).waitFor()
    await resume.getByRole('button', { name: 'Continue' }).click()
    await page.locator('#deploy-token-button', { hasText: 'Proceed to Step 2' }).click()
    await page.getByRole('heading', { name: 'Token Deployed!' }).waitFor()
    assert.equal((await stored(page)).currentStep, 'step2')
    await page.locator('#continue-to-step2').click()
    await page.waitForURL('**/launch/step2/')

    // Step 2: the token's whitelist picks the classic pair; seed it with PLS and the token.
    assert.equal(await page.locator('#liquidity-version-v2').getAttribute('aria-pressed'), 'true')
    const pls = 1000n * TOKEN
    const seeded = 600_000n * TOKEN
    // The concentrated choice brings the shared form for the 1 % pool; the classic pair is seeded here.
    await page.locator('#liquidity-version-v3').click()
    await page.getByRole('heading', { name: 'Add V3 Liquidity' }).waitFor()
    await page.locator('#liquidity-version-v2').click()
    // The pair does not exist yet: both amounts are typed and set its first price.
    await page.getByText('First Liquidity Provider:').waitFor()
    await page.locator('#pre-launch-lp-pls input').fill('1000')
    await page.locator('#pre-launch-lp-token input').fill('600000')
    const button = page.locator('#seed-liquidity-button')
    await button.getByText('Approve Token').click()
    await button.getByText('Seed Liquidity').waitFor({ timeout: 60_000 })
    await button.click()
    await page.getByRole('heading', { name: 'Creating Trading Pair' }).waitFor()
    // What the dialog offers before signing…
    const raw = (selector) => page.locator(selector).getAttribute('data-raw')
    const shown = { pls: await raw('#confirm-inputs .input-a'), token: await raw('#confirm-inputs .input-b'), lp: await raw('#confirm-liquidity-minted .amount') }
    await page.locator('#confirm-seed-liquidity').click()
    await page.getByText('Liquidity Confirmed!').waitFor({ timeout: 60_000 })
    await toast(page, 'Liquidity Confirmed', 'Successfully added 1000 PLS + 600000 RKT')
    // …is what the pair holds and what the owner got, to the raw unit.
    const wpls = settings.tokens.wpls.address
    const pair = await readAddress(settings.contracts.v2Factory, 'getPair(address,address)', [token, wpls])
    const [r0, r1] = await read(pair, 'getReserves()')
    const tokenIsFirst = (await readAddress(pair, 'token0()')).toLowerCase() === token.toLowerCase()
    const [reserveToken, reservePls] = tokenIsFirst ? [r0, r1] : [r1, r0]
    const [lp] = await read(pair, 'balanceOf(address)', [owner])
    assert.deepEqual(shown, { pls: pls.toString(), token: seeded.toString(), lp: lp.toString() })
    assert.deepEqual([reservePls, reserveToken], [pls, seeded])
    await page.locator(`#seeded-lp-balance[data-raw="${lp}"]`).waitFor()
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('tokenLauncher_state')).lpTokenAmount === '600000')
    await page.locator('#seed-continue-to-step3').click()
    await page.waitForURL('**/launch/step3/')

    // Step 3: the seeded reserve is the basis; the defaults give 1 % and 5 % of it.
    assert.equal(await page.locator('#limits-supply').inputValue(), '600000')
    assert.equal(await page.locator('#summary-max-tx').textContent(), '6000.00 tokens')
    assert.equal(await page.locator('#summary-cap').textContent(), '30000.00 tokens')
    // Percentages the token would refuse are stopped before the wallet is asked.
    const before = sendRequests(wallet)
    for (const [maxTx, cap, text] of [
      ['0.5', '5', 'Invalid maxTx percent'],
      ['1', '101', 'Invalid launch cap percent'],
    ]) {
      await page.locator('#limits-max-tx').fill(maxTx)
      await page.locator('#limits-cap').fill(cap)
      await page.locator('#set-launch-limits').click()
      await toast(page, 'Error', text)
    }
    assert.equal(sendRequests(wallet), before)
    // On another chain the action offers the network switch instead.
    await wallet.switchChain(1)
    await page.locator('#set-launch-limits', { hasText: 'Wrong Network' }).waitFor()
    await wallet.switchChain(369)
    await page.locator('#limits-max-tx').fill('1')
    await page.locator('#limits-cap').fill('5')
    await page.locator('#set-launch-limits', { hasText: 'Set Launch Limits' }).click()
    await toast(page, 'Launch Limits Set!', 'Max Tx: 1% | Launch Cap: 5%')
    await page.waitForURL('**/launch/step4/')
    assert.equal((await stored(page)).currentStep, 'step4')
    const maxTx = 6000n * TOKEN
    const cap = 30_000n * TOKEN
    assert.deepEqual(await read(token, 'maxTxAmount()'), [maxTx])
    assert.deepEqual(await read(token, 'launchVolumeCap()'), [cap])

    // Before the phase an outsider cannot move tokens the owner gave them.
    assert.equal(await transfer(token, owner, holder, cap + 3n * maxTx), 'ok')
    assert.equal(await transfer(token, holder, outsider, 1n), 'Trading paused until launch')

    // Step 4: start the phase; outsiders are held to the caps.
    await page.locator('#start-launch-phase').click()
    await toast(page, 'Launch Phase Started!', 'Trading is now active with limits')
    assert.deepEqual(await read(token, 'launchPhase()'), [1n])
    assert.equal(await transfer(token, holder, outsider, maxTx + 1n), 'Max tx exceeded')
    for (let moved = 0n; moved < cap; moved += maxTx) assert.equal(await transfer(token, holder, outsider, maxTx), 'ok')
    assert.deepEqual(await read(token, 'launchVolumeUsed()'), [cap])
    assert.equal(await transfer(token, holder, outsider, 1n), 'Launch volume cap exceeded')

    // Ending the phase frees every transfer, clears the stored launch and returns to the start.
    await page.locator('#end-launch-phase').click()
    await toast(page, 'Launch Phase Ended!', 'Trading is now unrestricted')
    await page.waitForURL('**/launch/step1/')
    assert.equal(await stored(page), null)
    assert.deepEqual(await read(token, 'launchPhase()'), [0n])
    assert.deepEqual(await read(token, 'launchCompleted()'), [1n])
    assert.equal(await transfer(token, holder, outsider, maxTx * 2n), 'ok')
    assert.deepEqual(await read(token, 'balanceOf(address)', [outsider]), [cap + maxTx * 2n])

    // A token deployed earlier can be taken up again by its address; the owner then gives up ownership.
    await page.locator('#use-existing-contract').click()
    await page.locator('#existing-contract-address').fill('0x12')
    await page.getByRole('button', { name: 'Continue to Step 2' }).click()
    await page.locator('#contract-address-error', { hasText: 'Invalid contract address format' }).waitFor()
    await page.locator('#existing-contract-address').fill(token)
    await page.getByRole('button', { name: 'Continue to Step 2' }).click()
    await page.waitForURL('**/launch/step2/')
    assert.equal((await stored(page)).contractAddress, token)
    await page.goto(`${stack.server.base}/launch/step4/`)
    toastTitles = await recordToasts(page)
    await page.locator('#renounce-ownership').click()
    await page.getByRole('heading', { name: 'Final Warning' }).waitFor()
    await page.locator('#confirm-renounce').click()
    await toast(page, 'Ownership Renounced!', 'Contract is now fully decentralized')
    await page.waitForURL('**/launch/step1/')
    assert.equal(await stored(page), null)
    assert.equal(await readAddress(token, 'owner()'), `0x${'0'.repeat(40)}`)

    assert.deepEqual(problems.errors, [])
    // Every refusal was caught before the wallet; no sent transaction failed.
    assert.equal((await toastTitles()).filter((t) => t === 'Transaction Failed' || t === 'Confirmation Error').length, 0)
    await context.close()
  })

  test('seed a 1 % concentrated pool from step 2: the pool, the position and the amounts are what the page showed', async () => {
    const { context } = await newWalletContext(stack.browser, { account: owner })
    const { page, problems } = await openPage(context)
    await page.goto(`${stack.server.base}/launch/step1/`)
    await connect(page)
    await page.locator('#token-name').fill('Orbit')
    await page.locator('#token-symbol').fill('ORB')
    await page.locator('#token-supply').fill('1000000')
    await page.locator('#use-connected-address').click()
    await page.locator('#token-router').selectOption('v3')
    await page.locator('#deploy-token-button').click()
    await page.locator('#deploy-message', { hasText: 'Deployment successful! Contract: ' }).waitFor({ timeout: 60_000 })
    const token = (await stored(page)).contractAddress
    await page.locator('#deploy-token-button', { hasText: 'Proceed to Step 2' }).click()
    await page.locator('#continue-to-step2').click()
    await page.waitForURL('**/launch/step2/')

    // The concentrated form for the token against PLS in the 1 % tier: two range choices, no direction toggle.
    await page.locator('#liquidity-version-v3').click()
    await page.getByRole('heading', { name: 'Add V3 Liquidity' }).waitFor()
    await page.locator('#start-price-input').waitFor()
    assert.deepEqual(await page.locator('#range-presets button').allTextContents(), ['One Side Sell 1000x', 'Full Range'])
    assert.equal(await page.locator('#rate-toggle').count(), 0)
    assert.equal(await page.getByText('This pool must be initialized', { exact: false }).count(), 0)

    // Opening at 0.001 PLS per token, the range runs from 0.98 to 1000 times that, on multiples of 200 ticks.
    await page.locator('#start-price-input').fill('0.001')
    await page.locator('.range-preset', { hasText: 'One Side Sell 1000x' }).click()
    await page.waitForFunction(() => document.querySelector('#range-min input')?.value !== '' && document.querySelector('#range-max input')?.value !== '')
    const [minShown, maxShown] = [Number(await page.locator('#range-min input').inputValue()), Number(await page.locator('#range-max input').inputValue())]
    assert.ok(minShown > 0.00097 && minShown < 0.00099, `min ${minShown}`)
    assert.ok(maxShown > 0.99 && maxShown < 1.01, `max ${maxShown}`)
    await page.locator('#add-liquidity-input-tokena input').fill('600000')
    await page.waitForFunction(() => document.querySelector('#add-liquidity-input-tokenb input')?.value !== '')
    // The token needs the position manager's allowance; PLS goes as the value.
    await page.locator('#enable-a').click()
    await page.locator('#enable-a').waitFor({ state: 'detached', timeout: 60_000 })
    await page.locator('#add-liquidity-submit:not([disabled])', { hasText: 'Add' }).click()

    // What the confirmation offers before signing…
    const preview = page.locator('#position-preview')
    await preview.waitFor()
    const tokenIsFirst = BigInt(token) < BigInt(wpls)
    const shown = {
      liquidity: BigInt(await preview.getAttribute('data-liquidity')),
      ticks: [Number(await preview.getAttribute('data-tick-lower')), Number(await preview.getAttribute('data-tick-upper'))],
      amounts: [BigInt(await preview.locator('.preview-amount-0 .amount').getAttribute('data-raw')), BigInt(await preview.locator('.preview-amount-1 .amount').getAttribute('data-raw'))],
    }
    assert.deepEqual(shown.ticks, tokenIsFirst ? [-69200, 0] : [0, 69200])
    const [shownToken, shownPls] = tokenIsFirst ? shown.amounts : [...shown.amounts].reverse()
    // the typed 600000 tokens, less what the position math rounds away in the pool's favour
    assert.ok(shownToken <= 600_000n * TOKEN && 600_000n * TOKEN - shownToken < 1000n, `token amount ${shownToken}`)
    const before = { token: await erc20Balance(token, owner), pls: await nativeBalance(owner) }
    await page.locator('#confirm-add-v3').click()
    // Sending moves the wizard on, with no pool balance stored for the limits.
    await page.waitForURL('**/launch/step3/')
    const afterSeeding = await stored(page)
    assert.deepEqual([afterSeeding.currentStep, afterSeeding.lpTokenAmount], ['step3', ''])
    assert.equal(await page.locator('#limits-supply').inputValue(), '')

    // …is what the chain did, to the raw unit: a 1 % pool, the wallet's position NFT, both amounts moved.
    const sent = await latestTransaction(owner, manager)
    const receipt = await minedReceipt(sent.hash)
    const event = increaseLiquidityEvent(receipt, manager)
    assert.deepEqual([event.liquidity, event.amount0, event.amount1], [shown.liquidity, ...shown.amounts])
    assert.equal((await readAddress(manager, 'ownerOf(uint256)', [event.tokenId])).toLowerCase(), owner.toLowerCase())
    const position = await read(manager, 'positions(uint256)', [event.tokenId])
    const signed = (word) => Number(BigInt.asIntN(24, word))
    assert.deepEqual([position[4], signed(position[5]), signed(position[6]), position[7]], [10000n, ...shown.ticks, shown.liquidity])
    const pool = await getPool(settings.contracts.v3Factory, token, wpls, 10000)
    assert.notEqual(pool, ZERO)
    assert.deepEqual([await erc20Balance(token, pool), await erc20Balance(wpls, pool)], [shownToken, shownPls])
    const gas = BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice)
    assert.deepEqual([before.token - (await erc20Balance(token, owner)), before.pls - (await nativeBalance(owner))], [shownToken, shownPls + gas])

    assert.deepEqual(problems.errors, [])
    await context.close()
  })
})

test('a stored launch older than 7 days is dropped on opening step 1, without the resume dialog', async () => {
  const { context } = await newWalletContext(stack.browser, { account: owner })
  const { page } = await openPage(context)
  const eightDays = 8 * 86_400_000
  await page.addInitScript((age) => {
    if (sessionStorage.getItem('seeded')) return
    sessionStorage.setItem('seeded', '1')
    const state = { contractAddress: `0x${'ab'.repeat(20)}`, tokenName: 'Old', currentStep: 'step3', timestamp: Date.now() - age }
    localStorage.setItem('tokenLauncher_state', JSON.stringify(state))
  }, eightDays)
  await page.goto(`${stack.server.base}/launch/step1/`)
  // The render that shows the state read is the one that would offer to resume it.
  await page.locator('#deploy-token-card[data-state-loaded="true"]').waitFor()
  assert.equal(await page.locator('#resume-dialog').count(), 0)
  assert.equal(await page.evaluate(() => localStorage.getItem('tokenLauncher_state')), null)
  await context.close()
})
