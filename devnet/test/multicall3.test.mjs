// Multicall3 at its standard address: batched reads, per-call failure and
// reads at a past block, as the front end's batched reader makes them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decodeFunctionResult, encodeFunctionData, parseAbi, parseUnits } from 'viem';
import { accounts, erc20, read, reader, senderFor, settings, tokens } from './devnet.mjs';

const multicall3 = settings.chain.multicall3;
const abi = parseAbi([
  'function tryBlockAndAggregate(bool requireSuccess, (address target, bytes callData)[] calls) payable returns (uint256 blockNumber, bytes32 blockHash, (bool success, bytes returnData)[] returnData)',
  'function aggregate3((address target, bool allowFailure, bytes callData)[] calls) payable returns ((bool success, bytes returnData)[] returnData)',
  'function getEthBalance(address) view returns (uint256)',
  'function getCurrentBlockTimestamp() view returns (uint256)',
]);
const balanceCall = (token, owner) => ({ target: token, callData: encodeFunctionData({ abi: erc20, functionName: 'balanceOf', args: [owner] }) });
const decodeBalance = (data) => decodeFunctionResult({ abi: erc20, functionName: 'balanceOf', data });

test('the settings name Multicall3 at the standard address, created at an early devnet block', async () => {
  assert.equal(multicall3, '0xcA11bde05977b3631167028862bE2a173976CA11');
  assert.ok(settings.chain.multicall3BlockCreated <= 1);
  assert.ok((await reader.getCode({ address: multicall3 })).length > 2);
});

test('tryBlockAndAggregate at a past block reads that block\'s state', async () => {
  const [from, to] = [accounts[3], accounts[4]];
  const usdc = tokens.usdc.address;
  const before = await reader.getBlockNumber();
  const toBalanceBefore = await read(reader, usdc, erc20, 'balanceOf', [to]);
  await senderFor(3).write(usdc, erc20, 'transfer', [to, parseUnits('12.5', 6)]);
  const calls = [balanceCall(usdc, to), balanceCall(usdc, from)];
  const [pastBlock, , pastResults] = await read(reader, multicall3, abi, 'tryBlockAndAggregate', [true, calls], { blockNumber: before });
  const [nowBlock, , nowResults] = await read(reader, multicall3, abi, 'tryBlockAndAggregate', [true, calls]);
  assert.equal(pastBlock, before);
  assert.ok(nowBlock > before);
  assert.equal(decodeBalance(pastResults[0].returnData), toBalanceBefore);
  assert.equal(decodeBalance(nowResults[0].returnData), toBalanceBefore + parseUnits('12.5', 6));
});

test('tryBlockAndAggregate and aggregate3 report a failing call without failing the batch', async () => {
  const broken = { target: tokens.usdc.address, callData: '0xdeadbeef' };
  const [, , results] = await read(reader, multicall3, abi, 'tryBlockAndAggregate', [false, [broken, balanceCall(tokens.usdc.address, accounts[0])]]);
  assert.deepEqual(results.map((r) => r.success), [false, true]);
  const results3 = await read(reader, multicall3, abi, 'aggregate3', [[{ ...broken, allowFailure: true }]]);
  assert.equal(results3[0].success, false);
  await assert.rejects(read(reader, multicall3, abi, 'aggregate3', [[{ ...broken, allowFailure: false }]]));
  await assert.rejects(read(reader, multicall3, abi, 'tryBlockAndAggregate', [true, [broken]]));
});

test('getEthBalance and the block timestamp match the node', async () => {
  assert.equal(await read(reader, multicall3, abi, 'getEthBalance', [accounts[5]]), await reader.getBalance({ address: accounts[5] }));
  const block = await reader.getBlock();
  // An eth_call runs on a pending block one interval (1 s) after the latest.
  const stamp = await read(reader, multicall3, abi, 'getCurrentBlockTimestamp');
  assert.ok(stamp === block.timestamp || stamp === block.timestamp + 1n, `${stamp} vs ${block.timestamp}`);
});
