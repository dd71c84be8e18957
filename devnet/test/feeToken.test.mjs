// The token that burns part of each transfer and its PLS pair: the fee is
// exactly what the settings say, the deployer is never charged, and a removal
// of its liquidity against PLS works only through the router's fee-supporting
// method, paying the holder what the pair let out minus both transfers' fees.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { maxUint256, parseAbi } from 'viem';
import { accounts, artifacts, contracts, erc20, expectRevert, failedWith, gasCost, nativeBalance, read, reader, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';

const { feeOnTransfer } = settings.devnet;
const token = tokens[feeOnTransfer.token].address;
const [pairEntry] = feeOnTransfer.pairs;
const deployer = senderFor(0);
const holder = senderFor(6);
const other = accounts[7];
const rpc = (method, ...params) => reader.request({ method, params });
const DEADLINE = 2n ** 40n;
// Written out here, apart from the contract, so a wrong fee on chain fails.
const feeOf = (amount) => (amount * 100n) / 10_000n;

const pairAbi = parseAbi([
  'function getReserves() view returns (uint112, uint112, uint32)',
  'function totalSupply() view returns (uint256)',
  'function token0() view returns (address)',
]);
const tokenMeta = parseAbi(['function name() view returns (string)', 'function symbol() view returns (string)', 'function decimals() view returns (uint8)', 'function feeBps() view returns (uint256)']);

/** Runs `work` on a snapshot of the chain and puts the chain back afterwards. */
async function onSnapshot(work) {
  const snapshot = await rpc('evm_snapshot');
  try {
    await work();
  } finally {
    await rpc('evm_revert', snapshot);
  }
}

test('the settings name the token, its fee and its seeded PLS pair', async () => {
  assert.equal(feeOnTransfer.feeBps, 100);
  assert.equal(feeOnTransfer.exempt, settings.devnet.deployer);
  const meta = await Promise.all(['name', 'symbol', 'decimals', 'feeBps'].map((fn) => read(reader, token, tokenMeta, fn)));
  assert.deepEqual(meta, [tokens.fot.name, tokens.fot.symbol, tokens.fot.decimals, 100n]);
  assert.deepEqual([...pairEntry.tokens].sort(), ['fot', 'wpls']);
  assert.equal(await read(reader, contracts.v2Factory, artifacts.VelkorFactory.abi, 'getPair', [contracts.wrappedNative, token]), pairEntry.address);
  const [r0, r1] = await read(reader, pairEntry.address, pairAbi, 'getReserves');
  assert.ok(r0 > 0n && r1 > 0n);
  assert.ok(!settings.devnet.pairs.some((p) => p.address === pairEntry.address), 'kept apart from the pairs whose swaps are checked fee-free');
});

test('a transfer between two other accounts burns exactly the fee; the deployer is never charged', async () => {
  await onSnapshot(async () => {
    const amount = 1_234_567_891_234_567_891n;
    await deployer.write(token, erc20, 'transfer', [holder.from, amount]);
    assert.equal(await tokenBalance(token, holder.from), amount, 'from the deployer: in full');
    const supply = await read(reader, token, pairAbi, 'totalSupply');
    const sent = 987_654_321_987n;
    await holder.write(token, erc20, 'transfer', [other, sent]);
    assert.equal(await tokenBalance(token, other), sent - feeOf(sent));
    assert.equal(await tokenBalance(token, holder.from), amount - sent);
    assert.equal(await read(reader, token, pairAbi, 'totalSupply'), supply - feeOf(sent), 'the fee is burned');
    const before = await tokenBalance(token, deployer.from);
    await holder.write(token, erc20, 'transfer', [deployer.from, 1_000n]);
    assert.equal(await tokenBalance(token, deployer.from), before + 1_000n, 'to the deployer: in full');
    await expectRevert(holder.write(token, artifacts.FeeOnTransferToken.abi, 'mint', [holder.from, 1n]), failedWith('NotAllowed()'));
  });
});

test('removing its liquidity against PLS fails through the plain method and pays the remainder after both fees through the supporting one', async () => {
  await onSnapshot(async () => {
    const lp = pairEntry.address;
    const liquidity = 10n ** 20n;
    await deployer.write(lp, erc20, 'transfer', [holder.from, liquidity]);
    await holder.write(lp, erc20, 'approve', [contracts.v2Router, maxUint256]);
    const args = [token, liquidity, 0n, 0n, holder.from, DEADLINE];
    const router = { address: contracts.v2Router, abi: artifacts.VelkorRouter.abi, account: holder.from, args };
    await expectRevert(reader.simulateContract({ ...router, functionName: 'removeLiquidityETH' }), /TransferHelper: TRANSFER_FAILED/);

    const [[r0, r1], supply, token0] = await Promise.all(['getReserves', 'totalSupply', 'token0'].map((fn) => read(reader, lp, pairAbi, fn)));
    const [reserveToken, reservePls] = token0 === token ? [r0, r1] : [r1, r0];
    const paidToken = (liquidity * reserveToken) / supply;
    const paidPls = (liquidity * reservePls) / supply;
    const [plsBefore, tokenBefore] = [await nativeBalance(holder.from), await tokenBalance(token, holder.from)];
    const receipt = await holder.write(contracts.v2Router, artifacts.VelkorRouter.abi, 'removeLiquidityETHSupportingFeeOnTransferTokens', args);
    const atRouter = paidToken - feeOf(paidToken);
    assert.equal((await tokenBalance(token, holder.from)) - tokenBefore, atRouter - feeOf(atRouter));
    assert.equal((await nativeBalance(holder.from)) - plsBefore + gasCost(receipt), paidPls);
    assert.equal(await tokenBalance(token, contracts.v2Router), 0n, 'the router keeps nothing');
  });
});
