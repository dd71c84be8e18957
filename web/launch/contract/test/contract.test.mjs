// The launch token on the devnet: constructor checks, owner-only functions,
// the limits arithmetic, and the transfer rules before, during and after a
// launch phase, with exact revert texts and raw-unit balances.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { parseEventLogs, parseUnits, zeroAddress } from 'viem'
import { abi, accounts, deploy, deployData, read, reason, revertOf, send } from './chain.mjs'

const [owner, alice, bob, carol, , router] = accounts
const E18 = 10n ** 18n
const events = (receipt, eventName) => parseEventLogs({ abi, logs: receipt.logs, eventName }).map((l) => l.args)
const unauthorized = (account) => ({ name: 'OwnableUnauthorizedAccount', args: [account] })

async function expectRevert(from, call, expected) {
  assert.deepEqual(await revertOf(from, call), expected)
}

/** A token with `alice` and `router` (a whitelisted address) holding some of it. */
async function tokenWithHolders({ supply = 1_000_000n * E18, holding = 100_000n * E18 } = {}) {
  const { address } = await deploy({ supply, routers: [router] })
  await send(owner, address, 'transfer', [alice, holding])
  await send(owner, address, 'transfer', [router, holding])
  return address
}

test('constructor: the ownership check runs first, then the supply check; a good call mints and whitelists in order', async () => {
  const cases = [
    { what: 'zero owner, zero supply', owner: zeroAddress, supply: 0n, expected: { name: 'OwnableInvalidOwner', args: [zeroAddress] } },
    { what: 'zero owner', owner: zeroAddress, supply: 1n, expected: { name: 'OwnableInvalidOwner', args: [zeroAddress] } },
    { what: 'zero supply', owner: alice, supply: 0n, expected: reason('Total supply cannot be zero') },
    { what: 'one raw unit', owner: alice, supply: 1n, expected: null },
  ]
  for (const c of cases) {
    assert.deepEqual(await revertOf(owner, { data: deployData({ owner: c.owner, supply: c.supply }) }), c.expected, c.what)
  }

  const supply = parseUnits('2.5', 18)
  const routers = [router, carol]
  const { address, receipt } = await deploy({ from: bob, owner: alice, name: 'Moon Cat', symbol: 'MCAT', supply, routers })
  assert.deepEqual(
    events(receipt, 'RouterWhitelisted'),
    routers.map((r) => ({ router: r, whitelisted: true })),
  )
  assert.deepEqual(events(receipt, 'Transfer'), [{ from: zeroAddress, to: alice, value: supply }])
  const state = {
    name: 'Moon Cat',
    symbol: 'MCAT',
    decimals: 18,
    totalSupply: supply,
    owner: alice,
    launchPhase: false,
    launchCompleted: false,
    maxTxAmount: 0n,
    launchVolumeCap: 0n,
    launchVolumeUsed: 0n,
  }
  for (const [fn, value] of Object.entries(state)) assert.equal(await read(address, fn), value, fn)
  assert.equal(await read(address, 'balanceOf', [alice]), supply)
  assert.equal(await read(address, 'balanceOf', [bob]), 0n)
  for (const [who, listed] of [
    [router, true],
    [carol, true],
    [bob, false],
    [alice, false],
  ]) {
    assert.equal(await read(address, 'routerWhitelist', [who]), listed, who)
  }
})

test('owner-only functions refuse every other caller with the library error', async () => {
  const { address } = await deploy({ supply: E18 })
  const calls = [
    ['startLaunchPhase', []],
    ['endLaunchPhase', []],
    ['setRouterWhitelist', [router, true]],
    ['setLaunchLimits', [1n, 5n, E18]],
    ['transferOwnership', [bob]],
    ['renounceOwnership', []],
  ]
  for (const [functionName, args] of calls) {
    await expectRevert(alice, { to: address, functionName, args }, unauthorized(alice))
  }
})

test('setLaunchLimits: percent and basis checks, integer division, and the event', async () => {
  const { address } = await deploy({ supply: E18 })
  const million = 1_000_000n * E18
  const cases = [
    { args: [0n, 5n, million], expected: reason('Invalid maxTx percent') },
    { args: [101n, 5n, million], expected: reason('Invalid maxTx percent') },
    { args: [1n, 0n, million], expected: reason('Invalid launch cap percent') },
    { args: [1n, 101n, million], expected: reason('Invalid launch cap percent') },
    { args: [1n, 5n, 0n], expected: reason('LP tokens must be > 0') },
    { args: [1n, 100n, 99n], expected: reason('Calculated maxTxAmount is zero') },
    { args: [100n, 1n, 99n], expected: reason('Calculated launchVolumeCap is zero') },
    { args: [1n, 5n, million], limits: [10_000n * E18, 50_000n * E18] },
    { args: [100n, 100n, 1n], limits: [1n, 1n] },
    { args: [3n, 7n, 1001n], limits: [30n, 70n] },
  ]
  for (const { args, expected, limits } of cases) {
    const call = { to: address, functionName: 'setLaunchLimits', args }
    if (expected) {
      await expectRevert(owner, call, expected)
      continue
    }
    const receipt = await send(owner, address, 'setLaunchLimits', args)
    assert.deepEqual(events(receipt, 'LaunchLimitsSet'), [{ maxTxAmount: limits[0], launchVolumeCap: limits[1] }], String(args))
    assert.deepEqual([await read(address, 'maxTxAmount'), await read(address, 'launchVolumeCap')], limits, String(args))
  }
})

test('suggested limits: percent 1-100, integer share of the basis', async () => {
  const { address } = await deploy({ supply: E18 })
  const cases = [
    { args: [1_000_000n * E18, 1n], value: 10_000n * E18 },
    { args: [1_000_000n * E18, 5n], value: 50_000n * E18 },
    { args: [999n, 50n], value: 499n },
    { args: [0n, 100n], value: 0n },
    { args: [E18, 0n], error: 'Percent must be 1-100' },
    { args: [E18, 101n], error: 'Percent must be 1-100' },
  ]
  for (const functionName of ['suggestedMaxTx', 'suggestedLaunchCap']) {
    for (const { args, value, error } of cases) {
      if (error) await expectRevert(owner, { to: address, functionName, args }, reason(error))
      else assert.equal(await read(address, functionName, args), value, `${functionName}${args}`)
    }
  }
})

test('phase lifecycle: start needs limits and an idle phase, end needs an active one', async () => {
  const { address } = await deploy({ supply: E18 })
  const steps = [
    { fn: 'endLaunchPhase', expected: reason('Launch phase not active') },
    { fn: 'startLaunchPhase', expected: reason('Launch limits must be set') },
    { fn: 'setLaunchLimits', args: [10n, 50n, 1000n], event: 'LaunchLimitsSet' },
    { fn: 'startLaunchPhase', event: 'LaunchPhaseStarted', phase: true, completed: false },
    { fn: 'startLaunchPhase', expected: reason('Launch phase already active') },
    { fn: 'endLaunchPhase', event: 'LaunchPhaseEnded', phase: false, completed: true },
    { fn: 'endLaunchPhase', expected: reason('Launch phase not active') },
    { fn: 'startLaunchPhase', event: 'LaunchPhaseStarted', phase: true, completed: true },
    { fn: 'endLaunchPhase', event: 'LaunchPhaseEnded', phase: false, completed: true },
  ]
  for (const [i, step] of steps.entries()) {
    const call = { to: address, functionName: step.fn, args: step.args ?? [] }
    if (step.expected) {
      await expectRevert(owner, call, step.expected)
      continue
    }
    const receipt = await send(owner, address, step.fn, step.args ?? [])
    assert.equal(events(receipt, step.event).length, 1, `step ${i}`)
    if (step.phase !== undefined) {
      assert.equal(await read(address, 'launchPhase'), step.phase, `step ${i}`)
      assert.equal(await read(address, 'launchCompleted'), step.completed, `step ${i}`)
    }
  }
})

/**
 * Runs transfer cases in order against one token: `via` set means a
 * transferFrom by that spender (given enough allowance first). Each case
 * either reverts with `expected` or moves exactly `amount` and leaves
 * launchVolumeUsed at `used`.
 */
async function runTransfers(address, cases) {
  for (const c of cases) {
    const label = `${c.what}`
    const call = c.via
      ? { to: address, functionName: 'transferFrom', args: [c.from, c.to, c.amount] }
      : { to: address, functionName: 'transfer', args: [c.to, c.amount] }
    const sender = c.via ?? c.from
    if (c.via) await send(c.from, address, 'approve', [c.via, c.amount])
    if (c.expected) {
      await expectRevert(sender, call, c.expected)
      continue
    }
    const before = [await read(address, 'balanceOf', [c.from]), await read(address, 'balanceOf', [c.to])]
    await send(sender, address, call.functionName, call.args)
    const after = [await read(address, 'balanceOf', [c.from]), await read(address, 'balanceOf', [c.to])]
    assert.deepEqual(after, [before[0] - c.amount, before[1] + c.amount], label)
    if (c.used !== undefined) assert.equal(await read(address, 'launchVolumeUsed'), c.used, label)
  }
}

const paused = reason('Trading paused until launch')

test('before the launch phase only the owner and whitelisted routers move tokens', async () => {
  const address = await tokenWithHolders()
  await runTransfers(address, [
    { what: 'owner to anyone', from: owner, to: bob, amount: 5n },
    { what: 'holder to holder', from: alice, to: bob, amount: 1n, expected: paused },
    { what: 'holder to whitelisted router', from: alice, to: router, amount: 7n },
    { what: 'whitelisted router to anyone', from: router, to: bob, amount: 3n },
    { what: "spender does not count: router spends a holder's tokens", from: alice, via: router, to: bob, amount: 1n, expected: paused },
    { what: "anyone may spend the owner's tokens", from: owner, via: carol, to: bob, amount: 2n },
    { what: "a holder's tokens spent to the router", from: alice, via: carol, to: router, amount: 4n },
    { what: "zero receiver is the library's case", from: alice, to: zeroAddress, amount: 1n, expected: { name: 'ERC20InvalidReceiver', args: [zeroAddress] } },
    { what: 'more than the balance', from: bob, to: router, amount: 11n, expected: { name: 'ERC20InsufficientBalance', args: [bob, 10n, 11n] } },
  ])
  const receipt = await send(owner, address, 'setRouterWhitelist', [router, false])
  assert.deepEqual(events(receipt, 'RouterWhitelisted'), [{ router, whitelisted: false }])
  await runTransfers(address, [
    { what: 'router no longer listed: out', from: router, to: bob, amount: 1n, expected: paused },
    { what: 'router no longer listed: in', from: alice, to: router, amount: 1n, expected: paused },
  ])
})

test('during the phase non-owner transfers obey the caps; after it ends transfers are free; a new phase brings the caps back', async () => {
  const address = await tokenWithHolders()
  // A basis of 1,000,000 tokens at 1 % and 5 %: 10,000 per transfer, 50,000 in all.
  const maxTx = 10_000n * E18
  await send(owner, address, 'setLaunchLimits', [1n, 5n, 1_000_000n * E18])
  await send(owner, address, 'startLaunchPhase')
  await runTransfers(address, [
    { what: 'exactly max tx', from: alice, to: bob, amount: maxTx, used: maxTx },
    { what: 'one unit over max tx', from: alice, to: bob, amount: maxTx + 1n, expected: reason('Max tx exceeded') },
    { what: 'the owner is not limited or counted', from: owner, to: bob, amount: 60_000n * E18, used: maxTx },
    { what: 'a whitelisted router is limited too', from: router, to: bob, amount: maxTx + 1n, expected: reason('Max tx exceeded') },
    { what: 'transferFrom counts for the holder', from: alice, via: carol, to: bob, amount: maxTx, used: 2n * maxTx },
    { what: 'bob', from: bob, to: carol, amount: maxTx, used: 3n * maxTx },
    { what: 'router', from: router, to: carol, amount: maxTx - 1n, used: 4n * maxTx - 1n },
    { what: 'one unit short of the cap', from: alice, to: carol, amount: maxTx, used: 5n * maxTx - 1n },
    { what: 'the last unit', from: alice, to: carol, amount: 1n, used: 5n * maxTx },
    { what: 'past the cap', from: bob, to: carol, amount: 1n, expected: reason('Launch volume cap exceeded') },
    { what: 'the owner past the cap', from: owner, to: carol, amount: 1n, used: 5n * maxTx },
  ])
  // Raising the cap mid-phase keeps the counter.
  await send(owner, address, 'setLaunchLimits', [1n, 6n, 1_000_000n * E18])
  await runTransfers(address, [{ what: 'room under the raised cap', from: bob, to: carol, amount: maxTx, used: 6n * maxTx }])

  await send(owner, address, 'endLaunchPhase')
  await runTransfers(address, [
    { what: 'after the end: far over max tx', from: alice, to: bob, amount: 3n * maxTx, used: 6n * maxTx },
    { what: 'after the end: holder to holder', from: bob, to: carol, amount: 1n, used: 6n * maxTx },
    { what: 'after the end: spent by anyone', from: carol, via: bob, to: alice, amount: 2n * maxTx, used: 6n * maxTx },
  ])

  await send(owner, address, 'startLaunchPhase')
  assert.equal(await read(address, 'launchVolumeUsed'), 0n, 'a new phase resets the counter')
  await runTransfers(address, [
    { what: 'second phase: max tx again', from: alice, to: bob, amount: maxTx + 1n, expected: reason('Max tx exceeded') },
    { what: 'second phase: counted from zero', from: alice, to: bob, amount: maxTx, used: maxTx },
  ])
  await send(owner, address, 'endLaunchPhase')
  await runTransfers(address, [{ what: 'free again', from: bob, to: alice, amount: 4n * maxTx, used: maxTx }])
})

test('renouncing ownership: no owner-only call and no owner exemption remain', async () => {
  const cases = [
    { what: 'before the phase: the former owner is paused like anyone', phase: false, expected: paused },
    { what: 'during the phase: the former owner is capped', phase: true, expected: reason('Max tx exceeded') },
  ]
  for (const c of cases) {
    const address = await tokenWithHolders()
    await send(owner, address, 'setLaunchLimits', [1n, 5n, 1000n * E18])
    if (c.phase) await send(owner, address, 'startLaunchPhase')
    const receipt = await send(owner, address, 'renounceOwnership')
    assert.deepEqual(events(receipt, 'OwnershipTransferred'), [{ previousOwner: owner, newOwner: zeroAddress }], c.what)
    assert.equal(await read(address, 'owner'), zeroAddress)
    await expectRevert(owner, { to: address, functionName: 'transfer', args: [bob, 11n * E18] }, c.expected)
    for (const [functionName, args] of [
      ['startLaunchPhase', []],
      ['endLaunchPhase', []],
      ['setLaunchLimits', [1n, 5n, E18]],
      ['setRouterWhitelist', [bob, true]],
    ]) {
      await expectRevert(owner, { to: address, functionName, args }, unauthorized(owner))
    }
    // The whitelisted router still moves tokens while the token stays paused.
    if (!c.phase) await runTransfers(address, [{ what: 'router after renounce', from: router, to: bob, amount: 1n }])
  }
})
