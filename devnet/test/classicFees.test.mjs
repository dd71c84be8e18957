// Classic pairs charge what the front end quotes, measured from outside:
// for a given input, the largest output each pair lets out. Current pairs
// keep 0.29 % of the input, earlier ones 1 % (the direct quote rounds the
// input after the fee down first), the outside exchange 0.3 %. The routers,
// the smart router's classic leg and the mixed-route quoter pay exactly that.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { concatHex, encodeFunctionData, maxUint256, numberToHex, parseAbi } from 'viem';
import { accounts, artifacts, contracts, erc20, gasCost, nativeBalance, read, reader, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';

const pairAbi = parseAbi([
  'function token0() view returns (address)',
  'function token1() view returns (address)',
  'function getReserves() view returns (uint112, uint112, uint32)',
  'function swap(uint256 amount0Out, uint256 amount1Out, address to, bytes data)',
  'function totalSupply() view returns (uint256)',
  'function kLast() view returns (uint256)',
  'function balanceOf(address) view returns (uint256)',
]);
const factoryAbi = parseAbi(['function setFeeTo(address)', 'function feeTo() view returns (address)']);

/** Fee kept from the input, as [numerator, denominator], per pair source. */
const FEES = { v2: [29n, 10000n], v1: [1n, 100n], outside: [3n, 1000n] };
/** The K-check refusal: our pairs' own text; the outside pairs' under their own prefix. */
const REFUSAL = { v2: /reason:\nVelkor: K\n/, v1: /reason:\nVelkor: K\n/, outside: /reason:\n\w+: K\n/ };

/** Largest output the constant product allows once the fee is kept from the input. */
const largestOut = ([fee, base], amountIn, reserveIn, reserveOut) =>
  ((base - fee) * amountIn * reserveOut) / (base * reserveIn + (base - fee) * amountIn);
/** The front end's direct quote of an earlier pair: the input after the 1 % fee is rounded down first. */
const v1DirectQuote = (amountIn, reserveIn, reserveOut) => {
  const afterFee = (amountIn * 99n) / 100n;
  return (afterFee * reserveOut) / (reserveIn + afterFee);
};

const deployer = senderFor(0);
const addr = (key) => tokens[key].address;
const rpc = (method, ...params) => reader.request({ method, params });

async function sides(pairAddress, tokenIn) {
  const [token0, [reserve0, reserve1]] = await Promise.all([read(reader, pairAddress, pairAbi, 'token0'), read(reader, pairAddress, pairAbi, 'getReserves')]);
  return token0 === tokenIn ? { reserveIn: reserve0, reserveOut: reserve1, inIsToken0: true } : { reserveIn: reserve1, reserveOut: reserve0, inIsToken0: false };
}

test('every classic pair lets out at most the output its fee allows, and no raw unit more', async () => {
  const pairs = settings.devnet.pairs;
  assert.deepEqual(pairs.map((p) => p.source).reduce((n, s) => ({ ...n, [s]: (n[s] ?? 0) + 1 }), {}), { v2: 22, v1: 4, outside: 1 });
  const snapshot = await rpc('evm_snapshot');
  const problems = [];
  try {
    for (const [index, pair] of pairs.entries()) {
      // Both directions across the pairs, with an input that does not divide evenly.
      const tokenIn = addr(pair.tokens[index % 2]);
      const { reserveIn, reserveOut, inIsToken0 } = await sides(pair.address, tokenIn);
      const amountIn = reserveIn / 97n + 12_345n;
      const max = largestOut(FEES[pair.source], amountIn, reserveIn, reserveOut);
      await deployer.write(tokenIn, erc20, 'transfer', [pair.address, amountIn]);
      const swap = (out) =>
        reader.simulateContract({ address: pair.address, abi: pairAbi, functionName: 'swap', args: inIsToken0 ? [0n, out, accounts[0], '0x'] : [out, 0n, accounts[0], '0x'], account: accounts[0] });
      await swap(max).catch((err) => problems.push(`${pair.source} ${pair.tokens}: refused ${max}: ${err.shortMessage}`));
      await assert.rejects(swap(max + 1n), REFUSAL[pair.source], `${pair.source} ${pair.tokens} lets out ${max + 1n}`);
    }
  } finally {
    await rpc('evm_revert', snapshot);
  }
  assert.deepEqual(problems, []);
});

test('the classic routers quote the pair kinds\' outputs: the largest for current pairs, the direct quote for earlier ones', async () => {
  const quoters = { v2: [contracts.v2Router, (a, ri, ro) => largestOut(FEES.v2, a, ri, ro)], v1: [contracts.v1Router, v1DirectQuote] };
  for (const pair of settings.devnet.pairs.filter((p) => p.source !== 'outside')) {
    const [router, expected] = quoters[pair.source];
    const path = pair.tokens.map(addr);
    const { reserveIn, reserveOut } = await sides(pair.address, path[0]);
    for (const amountIn of [1_000_001n, reserveIn / 13n + 7n]) {
      const [, out] = await read(reader, router, artifacts.VelkorRouter.abi, 'getAmountsOut', [amountIn, path]);
      assert.equal(out, expected(amountIn, reserveIn, reserveOut), `${pair.source} ${pair.tokens} in ${amountIn}`);
    }
  }
});

/** The V1 router's three swap forms the swap view uses, each paying the direct quote. */
const v1Swaps = [
  { name: 'token to token', path: ['wpls', 'gtoken'], call: (amountIn, min, path, to, deadline) => ({ functionName: 'swapExactTokensForTokens', args: [amountIn, min, path, to, deadline] }) },
  { name: 'native to token', path: ['wpls', 'btc'], native: 'in', call: (amountIn, min, path, to, deadline) => ({ functionName: 'swapExactETHForTokens', args: [min, path, to, deadline], value: amountIn }) },
  { name: 'token to native', path: ['usdc', 'wpls'], native: 'out', call: (amountIn, min, path, to, deadline) => ({ functionName: 'swapExactTokensForETH', args: [amountIn, min, path, to, deadline] }) },
];

for (const c of v1Swaps) {
  test(`an executed V1 router swap pays the direct quote to the raw unit: ${c.name}`, async () => {
    const trader = senderFor(3);
    const path = c.path.map(addr);
    const pair = settings.devnet.pairs.find((p) => p.source === 'v1' && c.path.every((k) => p.tokens.includes(k)));
    const { reserveIn, reserveOut } = await sides(pair.address, path[0]);
    const amountIn = reserveIn / 50n + 99n;
    const quoted = v1DirectQuote(amountIn, reserveIn, reserveOut);
    if (c.native !== 'in') await trader.write(path[0], erc20, 'approve', [contracts.v1Router, maxUint256]);
    const balance = () => (c.native === 'out' ? nativeBalance(trader.from) : tokenBalance(path[1], trader.from));
    const before = await balance();
    const { timestamp } = await reader.getBlock();
    const { functionName, args, value } = c.call(amountIn, quoted, path, trader.from, timestamp + 600n);
    const data = encodeFunctionData({ abi: artifacts.VelkorV1Router.abi, functionName, args });
    const receipt = await trader.send({ to: contracts.v1Router, data, value, label: functionName, abi: artifacts.VelkorV1Router.abi });
    const received = (await balance()) - before + (c.native === 'out' ? gasCost(receipt) : 0n);
    assert.equal(received, quoted);
  });
}

const CLASSIC_HOP = 8388608;
const smartRouter = artifacts.SwapRouter02.abi;

test('the smart router\'s classic leg swaps at the current pairs\' fee, exact input and exact output', async () => {
  const trader = senderFor(2);
  const path = ['dtoken', 'wpls', 'usdc'].map(addr);
  await trader.write(path[0], erc20, 'approve', [contracts.smartRouter, maxUint256]);
  const exactIn = 1_234_567n * 10n ** 15n;
  const [, , quotedOut] = await read(reader, contracts.v2Router, artifacts.VelkorRouter.abi, 'getAmountsOut', [exactIn, path]);
  // The same amount chained through the two pairs with the 0.29 % fee.
  let chained = exactIn;
  for (let i = 0; i < 2; i++) {
    const pair = settings.devnet.pairs.find((p) => p.source === 'v2' && p.tokens.map(addr).includes(path[i]) && p.tokens.map(addr).includes(path[i + 1]));
    const { reserveIn, reserveOut } = await sides(pair.address, path[i]);
    chained = largestOut(FEES.v2, chained, reserveIn, reserveOut);
  }
  assert.equal(quotedOut, chained);
  let before = await tokenBalance(path[2], trader.from);
  await trader.write(contracts.smartRouter, smartRouter, 'swapExactTokensForTokens', [exactIn, quotedOut, path, trader.from]);
  assert.equal((await tokenBalance(path[2], trader.from)) - before, quotedOut);

  const exactOut = 4_321n * 10n ** 6n; // USDC
  const [quotedIn] = await read(reader, contracts.v2Router, artifacts.VelkorRouter.abi, 'getAmountsIn', [exactOut, path]);
  before = await tokenBalance(path[0], trader.from);
  const usdcBefore = await tokenBalance(path[2], trader.from);
  await trader.write(contracts.smartRouter, smartRouter, 'swapTokensForExactTokens', [exactOut, quotedIn, path, trader.from]);
  assert.equal(before - (await tokenBalance(path[0], trader.from)), quotedIn);
  assert.equal((await tokenBalance(path[2], trader.from)) - usdcBefore, exactOut);
});

test('the mixed-route quoter prices a classic hop at the current pairs\' fee', async () => {
  const path = ['dtoken', 'wpls'].map(addr);
  const amountIn = 777_777n * 10n ** 18n + 3n;
  const [, expected] = await read(reader, contracts.v2Router, artifacts.VelkorRouter.abi, 'getAmountsOut', [amountIn, path]);
  const encoded = concatHex([path[0], numberToHex(CLASSIC_HOP, { size: 3 }), path[1]]);
  const { result } = await reader.simulateContract({ address: contracts.mixedRouteQuoter, abi: artifacts.MixedRouteQuoter.abi, functionName: 'quoteExactInput', args: [encoded, [1n], amountIn] });
  assert.equal(result[0], expected);
});

/** Integer square root, rounded down. */
function isqrt(n) {
  if (n < 2n) return n;
  let x = n;
  let y = (x + 1n) / 2n;
  while (y < x) [x, y] = [y, (y + n / y) / 2n];
  return x;
}

// With a fee recipient, a pair mints it its share of the growth of sqrt(k)
// at the next liquidity event: one sixth on current pairs (0.29 % fee), three
// tenths on earlier ones (0.3 of the 1 %, so 0.7 % stays with providers).
for (const [source, [share, whole]] of [['v2', [1n, 6n]], ['v1', [3n, 10n]]]) {
  test(`${source} pairs mint the protocol ${share}/${whole} of the fee growth when a recipient is set`, async () => {
    const owner = senderFor(0);
    const recipient = accounts[9];
    const factory = contracts[`${source}Factory`];
    const router = contracts[`${source}Router`];
    const pair = settings.devnet.pairs.find((p) => p.source === source && p.tokens.includes('wpls') && p.tokens.includes('usdc'));
    const [t0, t1] = pair.tokens.map(addr);
    const snapshot = await rpc('evm_snapshot');
    try {
      await owner.write(factory, factoryAbi, 'setFeeTo', [recipient]);
      const deadline = 2n ** 40n;
      // The first liquidity event with the fee on records k; a swap grows it.
      await owner.write(router, artifacts.VelkorRouter.abi, 'addLiquidity', [t0, t1, 10n ** 18n, 10n ** 18n, 0n, 0n, owner.from, deadline]);
      const { reserveIn } = await sides(pair.address, t0);
      await owner.write(router, artifacts.VelkorRouter.abi, 'swapExactTokensForTokens', [reserveIn / 10n, 0n, [t0, t1], owner.from, deadline]);
      const [[r0, r1], supply, kLast] = await Promise.all(['getReserves', 'totalSupply', 'kLast'].map((fn) => read(reader, pair.address, pairAbi, fn)));
      const rootK = isqrt(r0 * r1);
      const rootKLast = isqrt(kLast);
      assert.ok(rootK > rootKLast);
      const expected = (supply * (rootK - rootKLast) * share) / (rootK * (whole - share) + rootKLast * share);
      await owner.write(pair.address, erc20, 'approve', [router, maxUint256]);
      await owner.write(router, artifacts.VelkorRouter.abi, 'removeLiquidity', [t0, t1, 10n ** 9n, 0n, 0n, owner.from, deadline]);
      assert.equal(await read(reader, pair.address, pairAbi, 'balanceOf', [recipient]), expected);
    } finally {
      await rpc('evm_revert', snapshot);
    }
  });
}
