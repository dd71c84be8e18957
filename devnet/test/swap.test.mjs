// The quoters must agree to the unit with swaps the smart router executes,
// encoded the way the front end encodes them: one multicall(deadline, …)
// with the recipient markers 0x…01 (caller) and 0x…02 (router itself).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { concatHex, decodeFunctionResult, encodeFunctionData, maxUint256, numberToHex, parseAbi, parseUnits } from 'viem';
import { accounts, artifacts, contracts, erc20, expectRevert, gasCost, nativeBalance, read, reader, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';

const MSG_SENDER = '0x0000000000000000000000000000000000000001';
const ADDRESS_THIS = '0x0000000000000000000000000000000000000002';
const CLASSIC_HOP = 8388608;
const router = artifacts.SwapRouter02.abi;
const trader = senderFor(2);
const addr = (key) => tokens[key].address;

/** Concentrated path encoding: token (fee token)…, fee as 3 bytes. */
const encodePath = (keys, fees) =>
  concatHex(keys.flatMap((k, i) => (i === 0 ? [addr(k)] : [numberToHex(fees[i - 1], { size: 3 }), addr(k)])));

async function deadline() {
  const block = await reader.getBlock();
  return block.timestamp + 1200n;
}

async function quoteV3(path, amountIn) {
  const { result } = await reader.simulateContract({ address: contracts.v3Quoter, abi: artifacts.QuoterV2.abi, functionName: 'quoteExactInput', args: [path, amountIn] });
  return { amountOut: result[0], ticksCrossed: result[2] };
}

function routerCall(calls, value = 0n) {
  return (async () => {
    const data = encodeFunctionData({ abi: router, functionName: 'multicall', args: [await deadline(), calls] });
    return trader.send({ to: contracts.smartRouter, data, value, label: 'router multicall' });
  })();
}

test('native in: QuoterV2 equals an executed two-hop swap, and refundETH returns the excess', async () => {
  const amountIn = parseUnits('2000000000', 18); // 2e9 PLS, large enough to cross initialised ticks
  const path = encodePath(['wpls', 'usdc', 'usdt'], [500, 100]);
  const quote = await quoteV3(path, amountIn);
  assert.ok(quote.ticksCrossed.some((n) => n > 0), 'the trade crosses initialised ticks');
  const [pls0, usdt0] = [await nativeBalance(trader.from), await tokenBalance(addr('usdt'), trader.from)];
  const swap = encodeFunctionData({ abi: router, functionName: 'exactInput', args: [{ path, recipient: MSG_SENDER, amountIn, amountOutMinimum: quote.amountOut }] });
  const refund = encodeFunctionData({ abi: router, functionName: 'refundETH' });
  const receipt = await routerCall([swap, refund], amountIn + parseUnits('5', 18));
  assert.equal((await tokenBalance(addr('usdt'), trader.from)) - usdt0, quote.amountOut);
  assert.equal(pls0 - (await nativeBalance(trader.from)), amountIn + gasCost(receipt));
  assert.equal(await nativeBalance(contracts.smartRouter), 0n);
});

test('native out: QuoterV2 equals an executed swap unwrapped with unwrapWETH9', async () => {
  const amountIn = parseUnits('500000', 18); // DEX
  await trader.write(addr('dtoken'), erc20, 'approve', [contracts.smartRouter, maxUint256]);
  const path = encodePath(['dtoken', 'wpls'], [2500]);
  const quote = await quoteV3(path, amountIn);
  const pls0 = await nativeBalance(trader.from);
  const swap = encodeFunctionData({ abi: router, functionName: 'exactInput', args: [{ path, recipient: ADDRESS_THIS, amountIn, amountOutMinimum: 0n }] });
  const unwrap = encodeFunctionData({ abi: router, functionName: 'unwrapWETH9', args: [quote.amountOut, trader.from] });
  const receipt = await routerCall([swap, unwrap]);
  assert.equal((await nativeBalance(trader.from)) - pls0, quote.amountOut - gasCost(receipt));
  assert.equal(await tokenBalance(addr('wpls'), contracts.smartRouter), 0n);
});

const multicallAbi = parseAbi([
  'function multicall((address target, uint256 gasLimit, bytes callData)[] calls) returns (uint256 blockNumber, (bool success, uint256 gasUsed, bytes returnData)[] returnData)',
]);

/** The mixed quoter as route finding calls it: through the gas-limited multicall, read-only. */
async function quoteMixed(path, flags, amountIn) {
  const callData = encodeFunctionData({ abi: artifacts.MixedRouteQuoter.abi, functionName: 'quoteExactInput', args: [path, flags, amountIn] });
  const { result } = await reader.simulateContract({
    address: contracts.interfaceMulticall,
    abi: multicallAbi,
    functionName: 'multicall',
    args: [[{ target: contracts.mixedRouteQuoter, gasLimit: 1_000_000n, callData }]],
  });
  const [, [inner]] = result;
  if (!inner.success) return { failed: inner.returnData };
  const [amountOut, , ticksCrossed] = decodeFunctionResult({ abi: artifacts.MixedRouteQuoter.abi, functionName: 'quoteExactInput', data: inner.returnData });
  return { amountOut, ticksCrossed };
}

test('mixed route: the mixed quoter through the interface multicall equals an executed classic-then-concentrated swap', async () => {
  const amountIn = parseUnits('3000000', 18); // DEX
  await trader.write(addr('dtoken'), erc20, 'approve', [contracts.smartRouter, maxUint256]);
  const path = encodePath(['dtoken', 'wpls', 'usdc'], [CLASSIC_HOP, 500]);
  const quote = await quoteMixed(path, [1n, 0n], amountIn);
  assert.ok(quote.amountOut > 0n, `quote failed: ${quote.failed}`);
  const usdc0 = await tokenBalance(addr('usdc'), trader.from);
  const classicHop = encodeFunctionData({ abi: router, functionName: 'swapExactTokensForTokens', args: [amountIn, 0n, [addr('dtoken'), addr('wpls')], ADDRESS_THIS] });
  // amountIn 0 spends what the router holds from the previous hop.
  const concentratedHop = encodeFunctionData({ abi: router, functionName: 'exactInput', args: [{ path: encodePath(['wpls', 'usdc'], [500]), recipient: MSG_SENDER, amountIn: 0n, amountOutMinimum: 0n }] });
  await routerCall([classicHop, concentratedHop]);
  assert.equal((await tokenBalance(addr('usdc'), trader.from)) - usdc0, quote.amountOut);
});

test('the mixed quoter refuses flags that disagree with the path', async () => {
  const amountIn = parseUnits('1000', 18);
  const path = encodePath(['dtoken', 'wpls', 'usdc'], [CLASSIC_HOP, 500]);
  for (const flags of [[0n, 0n], [1n], [1n, 2n]]) {
    const quote = await quoteMixed(path, flags, amountIn);
    assert.ok(quote.failed, `flags ${flags} must fail`);
  }
  await expectRevert(
    reader.simulateContract({ address: contracts.mixedRouteQuoter, abi: artifacts.MixedRouteQuoter.abi, functionName: 'quoteExactInput', args: ['0x1234', [], amountIn] }),
    /MalformedPath/,
  );
});

test('a V1-only token has no V2 pair and no pool, but a V1 pair with reserves', async () => {
  const btc = addr('btc');
  for (const other of ['wpls', 'dtoken', 'usdc', 'dai']) {
    assert.equal(await read(reader, contracts.v2Factory, artifacts.UniswapV2Factory.abi, 'getPair', [btc, addr(other)]), '0x0000000000000000000000000000000000000000');
  }
  assert.ok(!settings.devnet.pools.some((p) => p.tokens.includes('btc')));
  const v1Pair = await read(reader, contracts.v1Factory, artifacts.UniswapV2Factory.abi, 'getPair', [btc, addr('wpls')]);
  const [r0, r1] = await read(reader, v1Pair, artifacts.UniswapV2Pair.abi, 'getReserves');
  assert.ok(r0 > 0n && r1 > 0n);
  assert.ok(accounts.length >= 5);
});

test('liquidity is fragmented: a large trade split over a pool and a pair beats either alone', async () => {
  const amountIn = parseUnits('100', 18); // WETH worth 300,000 dollars
  const half = amountIn / 2n;
  const pool = (amount) => quoteV3(encodePath(['weth', 'usdc'], [500]), amount).then((q) => q.amountOut);
  const pair = (amount) =>
    read(reader, contracts.v2Router, artifacts.UniswapV2Router02.abi, 'getAmountsOut', [amount, [addr('weth'), addr('usdc')]]).then((a) => a[1]);
  const split = (await pool(half)) + (await pair(half));
  assert.ok(split > (await pool(amountIn)), 'split beats the pool alone');
  assert.ok(split > (await pair(amountIn)), 'split beats the pair alone');
});
