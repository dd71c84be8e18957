// The farm master contract: pools, pids and allocation points as the farm
// table configures them, and rewards that accrue per second by weight and
// stake through deposit, harvest and withdraw.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { encodeFunctionData, maxUint256, parseUnits } from 'viem';
import { accounts, artifacts, contracts, erc20, expectRevert, failedWith, mine, read, reader, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';
import { FARMS, ZOQ_PER_SECOND } from '../src/plan.mjs';

const abi = artifacts.FarmMaster.abi;
const chef = contracts.masterChef;
const farmer = senderFor(3);
const PID = 1;
const lp = settings.devnet.farms.find((f) => f.pid === PID).lpAddress;
const call = (fn, args = []) => read(reader, chef, abi, fn, args);

test('pools, pids, LP tokens and allocation points are the configured ones', async () => {
  const expectedPids = [1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4];
  assert.deepEqual(settings.devnet.farms.map((f) => f.pid).filter((p) => expectedPids.includes(p)).sort((a, b) => a - b), [...expectedPids].sort((a, b) => a - b));
  assert.equal(await call('poolLength'), BigInt(FARMS.length));
  assert.equal(await call('zoqPerSecond'), parseUnits(String(ZOQ_PER_SECOND), 18));
  assert.equal(await call('totalAllocPoint'), BigInt(FARMS.reduce((sum, f) => sum + f.allocPoint, 0)));
  for (const farm of settings.devnet.farms) {
    const [lpToken, allocPoint, lastRewardTime] = await call('poolInfo', [BigInt(farm.pid)]);
    assert.equal(lpToken, farm.lpAddress, `pid ${farm.pid}`);
    assert.equal(allocPoint, BigInt(farm.allocPoint), `pid ${farm.pid}`);
    assert.ok(lastRewardTime > 0n);
  }
  const v1 = settings.devnet.farms.find((f) => f.pid === 9);
  assert.ok(v1.isV1 && settings.devnet.pairs.some((p) => p.source === 'v1' && p.address === v1.lpAddress));
  const outside = settings.devnet.farms.find((f) => f.pid === 11);
  assert.ok(settings.devnet.pairs.some((p) => p.source === 'outside' && p.address === outside.lpAddress));
});

test('deposit, pendingZoq, harvest and withdraw accrue per second by weight and share', async () => {
  const stake = parseUnits('1000', 18);
  await senderFor(0).write(lp, erc20, 'transfer', [farmer.from, stake]);
  await farmer.write(lp, erc20, 'approve', [chef, maxUint256]);
  await farmer.write(chef, abi, 'deposit', [BigInt(PID), stake]);
  assert.equal((await call('userInfo', [BigInt(PID), farmer.from]))[0], stake);
  assert.equal(await call('pendingZoq', [BigInt(PID), farmer.from]), 0n);

  // Every block is one second later; the farmer's share of pid 1's rewards:
  const staked = await tokenBalance(lp, chef);
  const [, allocPoint] = await call('poolInfo', [BigInt(PID)]);
  const total = await call('totalAllocPoint');
  const accrued = (seconds) => (BigInt(seconds) * parseUnits('1', 18) * allocPoint * stake) / (total * staked);
  // The contract keeps rewards per staked unit at 1e-18 resolution.
  const near = (actual, expected) => actual <= expected && expected - actual <= expected / 1_000_000n + 1n;
  await mine(10);
  const pending = await call('pendingZoq', [BigInt(PID), farmer.from]);
  assert.ok(pending > 0n);
  assert.ok(near(pending, accrued(10)), `pending ${pending}, expected about ${accrued(10)}`);

  // Withdrawing half lands one second later and pays everything accrued.
  const zoq0 = await tokenBalance(tokens.gtoken.address, farmer.from);
  await farmer.write(chef, abi, 'withdraw', [BigInt(PID), stake / 2n]);
  const paid = (await tokenBalance(tokens.gtoken.address, farmer.from)) - zoq0;
  assert.ok(near(paid, accrued(11)), `paid ${paid}, expected about ${accrued(11)}`);
  assert.equal(await call('pendingZoq', [BigInt(PID), farmer.from]), 0n);
  assert.equal((await call('userInfo', [BigInt(PID), farmer.from]))[0], stake / 2n);

  // deposit(pid, 0) only harvests; withdrawing the rest returns every LP token.
  await mine(4);
  await farmer.write(chef, abi, 'deposit', [BigInt(PID), 0n]);
  assert.ok((await tokenBalance(tokens.gtoken.address, farmer.from)) > zoq0 + paid);
  await farmer.write(chef, abi, 'withdraw', [BigInt(PID), stake / 2n]);
  assert.equal(await tokenBalance(lp, farmer.from), stake);
  assert.deepEqual(await call('userInfo', [BigInt(PID), farmer.from]), [0n, 0n]);
});

test('withdrawing more than the stake and unknown pids are refused', async () => {
  await expectRevert(farmer.write(chef, abi, 'withdraw', [BigInt(PID), 1n]), failedWith('WithdrawExceedsStake(1, 0)'));
  await expectRevert(reader.readContract({ address: chef, abi, functionName: 'pendingZoq', args: [BigInt(FARMS.length), farmer.from] }), /UnknownPool/);
  await expectRevert(farmer.write(chef, abi, 'deposit', [BigInt(FARMS.length), 0n]), failedWith(`UnknownPool(${FARMS.length})`));
  // Only the owner configures pools.
  await expectRevert(farmer.write(chef, abi, 'set', [BigInt(PID), 1n]), failedWith('NotOwner()'));
});

test('a transaction that runs out of gas does not pass for the owner-only refusal', async () => {
  const data = encodeFunctionData({ abi, functionName: 'set', args: [BigInt(PID), 1n] });
  // The transaction's own cost (the same data sent to an account without
  // code costs just that) plus too little to reach the owner check.
  const intrinsic = await reader.estimateGas({ account: farmer.from, to: accounts[9], data });
  const starved = farmer.send({ to: chef, data, gas: intrinsic + 300n, label: 'set', abi });
  await expectRevert(expectRevert(starved, failedWith('NotOwner()')), /transaction failed: set \(0x[0-9a-f]{64}\): out of gas$/);
});
