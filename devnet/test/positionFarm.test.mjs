// The position farm: a staked position stays manageable by its staker and
// nobody else, and adding, collecting or removing through the farm moves
// exactly what the position manager moves for the same call.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { encodeFunctionData, maxUint256, parseAbi, parseUnits, zeroAddress } from 'viem';
import { artifacts, contracts, erc20, expectRevert, failedWith, gasCost, nativeBalance, read, reader, senderFor, tokenBalance, tokens } from './devnet.mjs';
import { POSITION_ZOQ_PER_SECOND, TICK_SPACINGS } from '../src/plan.mjs';

const farmAbi = artifacts.PositionFarm.abi;
const managerAbi = artifacts.NonfungiblePositionManager.abi;
const farm = contracts.masterChefV3;
const manager = contracts.positionManager;
const staker = senderFor(3);
const stranger = senderFor(2);
const wpls = tokens.wpls.address;
const usdc = tokens.usdc.address;
const FEE = 500;
const MAX_UINT128 = 2n ** 128n - 1n;
const wethAbi = parseAbi(['function deposit() payable']);

const managerRead = (fn, args) => read(reader, manager, managerAbi, fn, args);
const farmRead = (fn, args = []) => read(reader, farm, farmAbi, fn, args);
const enc = (functionName, args) => encodeFunctionData({ abi: farmAbi, functionName, args });
const farmMulticall = (sender, calls) => sender.write(farm, farmAbi, 'multicall', [calls]);
const collectArgs = (tokenId, recipient) => [{ tokenId, recipient, amount0Max: MAX_UINT128, amount1Max: MAX_UINT128 }];
const deadline = async () => (await reader.getBlock()).timestamp + 600n;
const [token0, token1] = BigInt(wpls) < BigInt(usdc) ? [wpls, usdc] : [usdc, wpls];

/** What the manager itself would pay the farm for these calls now: the same multicall simulated as the farm. */
async function managerWouldPay(calls) {
  const { result } = await reader.simulateContract({ address: manager, abi: managerAbi, functionName: 'multicall', args: [calls], account: farm });
  return result;
}
const managerEnc = (functionName, args) => encodeFunctionData({ abi: managerAbi, functionName, args });

async function swapBothWays() {
  const router = artifacts.SwapRouter02.abi;
  const single = (tokenIn, tokenOut, amountIn) => ({ tokenIn, tokenOut, fee: FEE, recipient: stranger.from, amountIn, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n });
  await stranger.write(contracts.smartRouter, router, 'exactInputSingle', [single(wpls, usdc, parseUnits('200000000', 18))], { value: parseUnits('200000000', 18) });
  await stranger.write(usdc, erc20, 'approve', [contracts.smartRouter, maxUint256]);
  await stranger.write(contracts.smartRouter, router, 'exactInputSingle', [single(usdc, wpls, parseUnits('20000', 6))]);
}

async function mintAndStake() {
  const [, tick] = await read(reader, (await managerPool()), parseAbi(['function slot0() view returns (uint160, int24, uint16, uint16, uint16, uint8, bool)']), 'slot0');
  const spacing = TICK_SPACINGS[FEE];
  const around = (offset) => Math.floor((tick + offset) / spacing) * spacing;
  const desired = (t) => (t === wpls ? parseUnits('100000000', 18) : parseUnits('10000', 6));
  const params = {
    token0, token1, fee: FEE, tickLower: around(-600), tickUpper: around(600),
    amount0Desired: desired(token0), amount1Desired: desired(token1), amount0Min: 0n, amount1Min: 0n,
    recipient: staker.from, deadline: await deadline(),
  };
  const { result } = await reader.simulateContract({ address: manager, abi: managerAbi, functionName: 'mint', args: [params], account: staker.from });
  await staker.write(manager, managerAbi, 'mint', [params]);
  const tokenId = result[0];
  await staker.write(manager, managerAbi, 'safeTransferFrom', [staker.from, farm, tokenId]);
  return tokenId;
}

async function managerPool() {
  return read(reader, contracts.v3Factory, artifacts.UniswapV3Factory.abi, 'getPool', [wpls, usdc, FEE]);
}

let tokenId;
before(async () => {
  await staker.write(wpls, wethAbi, 'deposit', [], { value: parseUnits('200000000', 18) });
  for (const t of [wpls, usdc]) {
    await staker.write(t, erc20, 'approve', [manager, maxUint256]);
    await staker.write(t, erc20, 'approve', [farm, maxUint256]);
  }
  tokenId = await mintAndStake();
});

test('staking by safeTransferFrom: the farm holds the token and lists it under its staker', async () => {
  assert.equal(await managerRead('ownerOf', [tokenId]), farm);
  assert.equal(await farmRead('stakerOf', [tokenId]), staker.from);
  assert.equal(await farmRead('balanceOf', [staker.from]), 1n);
  assert.equal(await farmRead('tokenOfOwnerByIndex', [staker.from, 0n]), tokenId);
  assert.equal(await farmRead('balanceOf', [stranger.from]), 0n);
  const [, , , , , , , liquidity] = await managerRead('positions', [tokenId]);
  assert.equal(await farmRead('stakedLiquidity', [tokenId]), liquidity);
  // Only the manager's transfer callback stakes; a forged one is refused.
  await expectRevert(stranger.write(farm, farmAbi, 'onERC721Received', [stranger.from, stranger.from, tokenId, '0x']), failedWith('NotPositionManager()'));
});

test('only the staker may act on a staked token, directly or inside multicall', async () => {
  const decrease = [{ tokenId, liquidity: 1n, amount0Min: 0n, amount1Min: 0n, deadline: await deadline() }];
  const cases = [
    ['collect', collectArgs(tokenId, stranger.from)],
    ['collect', collectArgs(tokenId, zeroAddress)],
    ['decreaseLiquidity', decrease],
    ['increaseLiquidity', [{ tokenId, amount0Desired: 1000n, amount1Desired: 1000n, amount0Min: 0n, amount1Min: 0n, deadline: await deadline() }]],
    ['harvest', [tokenId, stranger.from]],
    ['withdraw', [tokenId, stranger.from]],
  ];
  for (const [fn, args] of cases) {
    await expectRevert(stranger.write(farm, farmAbi, fn, args), failedWith(`NotStaker(${tokenId})`));
    await expectRevert(farmMulticall(stranger, [enc(fn, args)]), failedWith(`NotStaker(${tokenId})`));
  }
  assert.equal(await managerRead('ownerOf', [tokenId]), farm);
});

test('collect through the farm pays the staker exactly what the manager pays, also unwrapped to native', async () => {
  await swapBothWays();
  const [fee0, fee1] = decodeCollect((await managerWouldPay([managerEnc('collect', collectArgs(tokenId, staker.from))]))[0]);
  assert.ok(fee0 > 0n && fee1 > 0n, 'the swaps left fees in both tokens');
  const before0 = await tokenBalance(token0, staker.from);
  const before1 = await tokenBalance(token1, staker.from);
  await farmMulticall(staker, [enc('collect', collectArgs(tokenId, staker.from))]);
  assert.equal((await tokenBalance(token0, staker.from)) - before0, fee0);
  assert.equal((await tokenBalance(token1, staker.from)) - before1, fee1);

  // Native pay-out: collected to the farm, the wrapped side unwrapped, the other swept.
  await swapBothWays();
  const fees = decodeCollect((await managerWouldPay([managerEnc('collect', collectArgs(tokenId, staker.from))]))[0]);
  const feeWpls = token0 === wpls ? fees[0] : fees[1];
  const feeUsdc = token0 === wpls ? fees[1] : fees[0];
  const pls0 = await nativeBalance(staker.from);
  const usdc0 = await tokenBalance(usdc, staker.from);
  const receipt = await farmMulticall(staker, [
    enc('collect', collectArgs(tokenId, zeroAddress)),
    enc('unwrapWETH9', [feeWpls, staker.from]),
    enc('sweepToken', [usdc, feeUsdc, staker.from]),
  ]);
  assert.equal((await nativeBalance(staker.from)) - pls0, feeWpls - gasCost(receipt));
  assert.equal((await tokenBalance(usdc, staker.from)) - usdc0, feeUsdc);
  assert.equal(await tokenBalance(wpls, farm), 0n);
  assert.equal(await tokenBalance(usdc, farm), 0n);
});

test('what a collect leaves in the farm is the collector\'s alone to sweep', async () => {
  await swapBothWays();
  await staker.write(farm, farmAbi, 'collect', collectArgs(tokenId, zeroAddress));
  const credited = await farmRead('credit', [staker.from, usdc]);
  assert.ok(credited > 0n);
  await expectRevert(stranger.write(farm, farmAbi, 'sweepToken', [usdc, 1n, stranger.from]), failedWith(`InsufficientCredit(${usdc}, 0, 1)`));
  await expectRevert(staker.write(farm, farmAbi, 'sweepToken', [usdc, credited + 1n, staker.from]), failedWith(`InsufficientCredit(${usdc}, ${credited}, ${credited + 1n})`));
  const usdc0 = await tokenBalance(usdc, staker.from);
  await staker.write(farm, farmAbi, 'sweepToken', [usdc, credited, staker.from]);
  await staker.write(farm, farmAbi, 'unwrapWETH9', [0n, staker.from]);
  assert.equal((await tokenBalance(usdc, staker.from)) - usdc0, credited);
  assert.equal(await farmRead('credit', [staker.from, usdc]), 0n);
  assert.equal(await tokenBalance(usdc, farm), 0n);
});

test('adding through the farm moves exactly what the manager\'s own increase moves, refunds unused native and re-weights the reward', async () => {
  // Credit collected for the staker sits in the farm meanwhile and must come out untouched.
  await swapBothWays();
  await staker.write(farm, farmAbi, 'collect', collectArgs(tokenId, zeroAddress));
  const creditWpls = await farmRead('credit', [staker.from, wpls]);
  const creditUsdc = await farmRead('credit', [staker.from, usdc]);
  assert.ok(creditWpls > 0n && creditUsdc > 0n);

  const asDesired = (w, u) => (token0 === wpls ? [w, u] : [u, w]);
  const cases = [
    { name: 'both sides as tokens', desired: asDesired(parseUnits('3000000', 18), parseUnits('300', 6)), value: 0n },
    // More native than the position takes: the rest comes back to the staker.
    { name: 'wrapped side as native value', desired: asDesired(parseUnits('3000000', 18), parseUnits('300', 6)), value: parseUnits('3500000', 18) },
    { name: 'one side only limits the other', desired: asDesired(parseUnits('50000000', 18), parseUnits('10', 6)), value: 0n },
  ];
  for (const { name, desired, value } of cases) {
    const params = { tokenId, amount0Desired: desired[0], amount1Desired: desired[1], amount0Min: 0n, amount1Min: 0n, deadline: await deadline() };
    const managerCalls = [managerEnc('increaseLiquidity', [params]), ...(value ? [managerEnc('refundETH', [])] : [])];
    const { result } = await reader.simulateContract({ address: manager, abi: managerAbi, functionName: 'multicall', args: [managerCalls], account: staker.from, value });
    const [added, used0, used1] = [0, 1, 2].map((i) => BigInt(`0x${result[0].slice(2 + 64 * i, 66 + 64 * i)}`));
    assert.ok(added > 0n && used0 > 0n && used1 > 0n, `${name}: the manager would add`);
    const usedWpls = token0 === wpls ? used0 : used1;
    const usedUsdc = token0 === wpls ? used1 : used0;

    const [, , , , , , , liquidityBefore] = await managerRead('positions', [tokenId]);
    const totalBefore = await farmRead('totalStakedLiquidity');
    const pendingBefore = await farmRead('pendingZoq', [tokenId]);
    const before = { pls: await nativeBalance(staker.from), wpls: await tokenBalance(wpls, staker.from), usdc: await tokenBalance(usdc, staker.from) };
    const receipt = await staker.write(farm, farmAbi, 'multicall', [[enc('increaseLiquidity', [params])]], { value });
    const after = { pls: await nativeBalance(staker.from), wpls: await tokenBalance(wpls, staker.from), usdc: await tokenBalance(usdc, staker.from) };
    assert.equal(before.usdc - after.usdc, usedUsdc, `${name}: USDC taken`);
    assert.equal(before.wpls - after.wpls, value ? 0n : usedWpls, `${name}: WPLS taken`);
    assert.equal(before.pls - after.pls - gasCost(receipt), value ? usedWpls : 0n, `${name}: native taken`);

    const [, , , , , , , liquidityAfter] = await managerRead('positions', [tokenId]);
    assert.equal(liquidityAfter - liquidityBefore, added, `${name}: liquidity added`);
    assert.equal(await farmRead('stakedLiquidity', [tokenId]), liquidityAfter, `${name}: reward weight`);
    assert.equal(await farmRead('totalStakedLiquidity'), totalBefore + added, `${name}: total weight`);
    assert.equal(await farmRead('stakerOf', [tokenId]), staker.from);
    assert.ok((await farmRead('pendingZoq', [tokenId])) >= pendingBefore, `${name}: reward earned before the increase is kept`);
    assert.deepEqual([await tokenBalance(wpls, farm), await tokenBalance(usdc, farm), await nativeBalance(farm)], [creditWpls, creditUsdc, 0n], `${name}: nothing left in the farm`);
    assert.deepEqual([await farmRead('credit', [staker.from, wpls]), await farmRead('credit', [staker.from, usdc])], [creditWpls, creditUsdc]);
  }
  await farmMulticall(staker, [
    enc('unwrapWETH9', [creditWpls, staker.from]),
    enc('sweepToken', [usdc, creditUsdc, staker.from]),
    enc('harvest', [tokenId, staker.from]),
  ]);
});

test('value goes only to one increase: batches that would strand it or spend it twice are refused', async () => {
  const [amount0Desired, amount1Desired] = token0 === wpls ? [10n ** 15n, 10n ** 6n] : [10n ** 6n, 10n ** 15n];
  const params = { tokenId, amount0Desired, amount1Desired, amount0Min: 0n, amount1Min: 0n, deadline: await deadline() };
  const increase = enc('increaseLiquidity', [params]);
  const cases = [
    // The batched call is not payable, so it refuses the value it sees.
    ['value beside a call that takes none', [enc('collect', collectArgs(tokenId, staker.from))], /^transaction failed: .*: execution reverted$/],
    ['the same value spent by two increases', [increase, increase], failedWith('NativeOverspent()')],
  ];
  const [, , , , , , , liquidity] = await managerRead('positions', [tokenId]);
  for (const [, calls, refusal] of cases) {
    await expectRevert(staker.write(farm, farmAbi, 'multicall', [calls], { value: parseUnits('1', 18) }), refusal);
  }
  const [, , , , , , , unchanged] = await managerRead('positions', [tokenId]);
  assert.equal(unchanged, liquidity);
  // Sent outright, native is refused: only the wrapped token and the manager's refund pay in.
  await expectRevert(staker.send({ to: farm, value: 1n, abi: farmAbi }), failedWith('InvalidRecipient()'));
});

test('removing part, then all, through the farm moves what the manager moves; harvest and withdraw pay the reward', async () => {
  await swapBothWays();
  const [, , , , , , , liquidity] = await managerRead('positions', [tokenId]);
  const removeCalls = async (amount) => [
    managerEnc('decreaseLiquidity', [{ tokenId, liquidity: amount, amount0Min: 0n, amount1Min: 0n, deadline: await deadline() }]),
    managerEnc('collect', collectArgs(tokenId, staker.from)),
  ];
  const zoq = tokens.gtoken.address;
  const steps = [
    { amount: liquidity / 2n, last: 'harvest' },
    { amount: liquidity - liquidity / 2n, last: 'withdraw' },
  ];
  for (const { amount, last } of steps) {
    const calls = await removeCalls(amount);
    const [expected0, expected1] = decodeCollect((await managerWouldPay(calls))[1]);
    const balances = async () => Promise.all([token0, token1, zoq].map((t) => tokenBalance(t, staker.from)));
    const [b0, b1, z0] = await balances();
    const stakedBefore = await farmRead('lastRewardTime');
    await farmMulticall(staker, [...calls, enc(last, [tokenId, staker.from])]);
    const [a0, a1, z1] = await balances();
    assert.equal(a0 - b0, expected0, `${last}: token0`);
    assert.equal(a1 - b1, expected1, `${last}: token1`);
    // Sole staker: the whole rate since the last reward update, short only by rounding.
    const elapsed = (await farmRead('lastRewardTime')) - stakedBefore;
    const full = elapsed * POSITION_ZOQ_PER_SECOND * 10n ** 18n;
    assert.ok(z1 - z0 <= full && full - (z1 - z0) <= 2n, `${last}: reward ${z1 - z0} of ${full}`);
  }
  assert.equal(await managerRead('ownerOf', [tokenId]), staker.from);
  assert.equal(await farmRead('balanceOf', [staker.from]), 0n);
  assert.equal(await farmRead('stakerOf', [tokenId]), zeroAddress);
  assert.equal(await farmRead('totalStakedLiquidity'), 0n);
  // Once handed back, the farm no longer acts on it for anybody.
  await expectRevert(staker.write(farm, farmAbi, 'harvest', [tokenId, staker.from]), failedWith(`NotStaker(${tokenId})`));
});

/** The two amounts a collect or decreaseLiquidity returns, from its raw result. */
function decodeCollect(data) {
  return [BigInt(`0x${data.slice(2, 66)}`), BigInt(`0x${data.slice(66, 130)}`)];
}
