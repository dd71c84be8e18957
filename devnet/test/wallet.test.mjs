// The test wallet in a real browser: a page finds it through EIP-6963 and
// window.ethereum, has it sign transactions on the devnet, sees a user
// rejection as 4001, and hears accountsChanged and chainChanged.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { chromium } from 'playwright-core';
import { encodeFunctionData, maxUint256, parseAbi, parseEther, parseSignature, recoverTypedDataAddress } from 'viem';
import { attachTestWallet, USER_REJECTED, WALLET_FAULT } from '../wallet/attach.mjs';
import { accounts, artifacts, contracts, erc20, nativeBalance, read, reader, rpcUrl, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';
import { receiptOf } from '../src/chain.mjs';

const PAGE = `<!doctype html><meta charset="utf-8"><title>wallet check</title>
<script>
  window.walletsSeen = [];
  window.events = [];
  window.addEventListener('eip6963:announceProvider', (e) => walletsSeen.push(e.detail.info));
  window.dispatchEvent(new Event('eip6963:requestProvider'));
  window.ethereum.on('accountsChanged', (a) => events.push(['accountsChanged', a]));
  window.ethereum.on('chainChanged', (c) => events.push(['chainChanged', c]));
  window.ethereum.on('connect', (info) => (window.connectedTo = info.chainId));
  window.pay = async (tx) => {
    const [from] = await ethereum.request({ method: 'eth_requestAccounts' });
    return ethereum.request({ method: 'eth_sendTransaction', params: [{ from, ...tx }] });
  };
  window.attempt = (fn) => fn().then((result) => ({ result }), (e) => ({ code: e.code, message: e.message }));
</script>`;

const user = accounts[4]; // a funded dev account
let server;
let browser;
let page;
let wallet;

before(async () => {
  server = http.createServer((req, res) => res.writeHead(200, { 'content-type': 'text/html' }).end(PAGE));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
  page = await browser.newPage();
  wallet = await attachTestWallet(page, { rpcUrl, account: user });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('the page finds the wallet through EIP-6963 and window.ethereum on chain 369', async () => {
  const seen = await page.evaluate(() => window.walletsSeen);
  assert.equal(seen.length, 1);
  assert.equal(seen[0].name, 'Velkor Test Wallet');
  assert.match(seen[0].icon, /^data:image\/svg\+xml/);
  assert.equal(await page.evaluate(() => ethereum.request({ method: 'eth_chainId' })), '0x171');
  assert.equal(await (await page.waitForFunction(() => window.connectedTo)).jsonValue(), '0x171', 'connect event');
  assert.deepEqual(await page.evaluate(() => ethereum.request({ method: 'eth_accounts' })), [], 'not connected before asking');
});

test('the test wallet signs a transaction from a page', async () => {
  const to = accounts[7];
  const before = await nativeBalance(to);
  const hash = await page.evaluate((to) => window.pay({ to, value: '0xde0b6b3a7640000' }), to);
  const receipt = await receiptOf(reader, hash);
  assert.equal(receipt.status, 'success');
  assert.equal(receipt.from.toLowerCase(), user.toLowerCase());
  assert.equal((await nativeBalance(to)) - before, parseEther('1'));
  // A contract call: the wallet estimates gas itself and passes it along.
  const usdc = tokens.usdc.address;
  const data = `0xa9059cbb${to.slice(2).toLowerCase().padStart(64, '0')}${(5_000_000).toString(16).padStart(64, '0')}`;
  const usdcBefore = await tokenBalance(usdc, to);
  const hash2 = await page.evaluate((tx) => window.pay(tx), { to: usdc, data });
  assert.equal((await receiptOf(reader, hash2)).status, 'success');
  assert.equal((await tokenBalance(usdc, to)) - usdcBefore, 5_000_000n);
  const sent = wallet.requests.filter((r) => r.method === 'eth_sendTransaction');
  assert.equal(sent.length, 2);
});

test('a time-dependent call from the page gets enough gas: farm deposit right after the pool was updated', async () => {
  const pid = 2n;
  const lp = settings.devnet.farms.find((f) => f.pid === Number(pid)).lpAddress;
  const amount = parseEther('1');
  await senderFor(0).write(lp, erc20, 'transfer', [user, amount]);
  await senderFor(4).write(lp, erc20, 'approve', [contracts.masterChef, maxUint256]);
  // Leaves the pool updated in the latest block, so the deposit's block is the first to accrue.
  await senderFor(0).write(contracts.masterChef, artifacts.FarmMaster.abi, 'deposit', [pid, 0n]);
  const data = encodeFunctionData({ abi: artifacts.FarmMaster.abi, functionName: 'deposit', args: [pid, amount] });
  const hash = await page.evaluate((tx) => window.pay(tx), { to: contracts.masterChef, data });
  assert.equal((await receiptOf(reader, hash)).status, 'success');
  const [staked] = await reader.readContract({ address: contracts.masterChef, abi: artifacts.FarmMaster.abi, functionName: 'userInfo', args: [pid, user] });
  assert.equal(staked, amount);
});

test('a rejected request reaches the page as 4001 and only the next one is rejected', async () => {
  wallet.rejectNextRequest();
  // Reads are not something a user approves: they pass.
  assert.equal(await page.evaluate(() => ethereum.request({ method: 'eth_chainId' })), '0x171');
  const rejected = await page.evaluate(() => attempt(() => pay({ to: '0x0000000000000000000000000000000000000001', value: '0x1' })));
  assert.deepEqual(rejected, USER_REJECTED);
  const again = await page.evaluate(() => attempt(() => pay({ to: '0x0000000000000000000000000000000000000001', value: '0x1' })));
  assert.match(again.result, /^0x[0-9a-f]{64}$/);
});

test('bad requests get errors and the wallet keeps working', async () => {
  const cases = await page.evaluate(async () => [
    await attempt(() => ethereum.request(null)),
    await attempt(() => ethereum.request({ method: 'eth_getBalance', params: 'nope' })),
    await attempt(() => ethereum.request({ method: 'eth_sendTransaction', params: [{ from: '0x0000000000000000000000000000000000000009', to: '0x0000000000000000000000000000000000000001' }] })),
    await attempt(() => ethereum.request({ method: 'wallet_switchEthereumChain', params: [{ chainId: '0x1' }] })),
  ]);
  assert.deepEqual(cases.map((c) => c.code), [-32600, -32600, 4100, 4902]);
  assert.equal(await page.evaluate(() => ethereum.request({ method: 'wallet_switchEthereumChain', params: [{ chainId: '0x171' }] })), null);
});

const PERMIT_PAIR = parseAbi([
  'function nonces(address) view returns (uint256)',
  'function allowance(address, address) view returns (uint256)',
  'function permit(address owner, address spender, uint256 value, uint256 deadline, uint8 v, bytes32 r, bytes32 s)',
]);

/** The LP permit a page asks a wallet to sign, as the JSON text wallet libraries send. */
function permitTypedData(pair, name, owner, nonce, chainId = 369) {
  return {
    types: {
      EIP712Domain: [
        { name: 'name', type: 'string' },
        { name: 'version', type: 'string' },
        { name: 'chainId', type: 'uint256' },
        { name: 'verifyingContract', type: 'address' },
      ],
      Permit: [
        { name: 'owner', type: 'address' },
        { name: 'spender', type: 'address' },
        { name: 'value', type: 'uint256' },
        { name: 'nonce', type: 'uint256' },
        { name: 'deadline', type: 'uint256' },
      ],
    },
    primaryType: 'Permit',
    domain: { name, version: '1', chainId, verifyingContract: pair },
    message: { owner, spender: contracts.v2Router, value: '12345', nonce: nonce.toString(), deadline: '99999999999' },
  };
}

const signFromPage = (from, typed) =>
  page.evaluate(([from, json]) => attempt(() => ethereum.request({ method: 'eth_signTypedData_v4', params: [from, json] })), [from, JSON.stringify(typed)]);

test('typed data is signed with the account key, and the pair accepts it as a permit of both kinds', async () => {
  await page.evaluate(() => ethereum.request({ method: 'eth_requestAccounts' }));
  const owner = wallet.account;
  for (const [kind, name] of [['v2', 'Velkor LP'], ['v1', 'vlkr LP']]) {
    const pair = settings.devnet.pairs.find((p) => p.source === kind).address;
    const nonce = await read(reader, pair, PERMIT_PAIR, 'nonces', [owner]);
    const typed = permitTypedData(pair, name, owner, nonce);
    const { result: signature } = await signFromPage(owner, typed);
    assert.match(signature, /^0x[0-9a-f]{130}$/, kind);
    const message = { ...typed.message, value: 12345n, nonce, deadline: 99999999999n };
    assert.equal(await recoverTypedDataAddress({ ...typed, message, signature }), owner, kind);
    const { v, r, s } = parseSignature(signature);
    await senderFor(0).write(pair, PERMIT_PAIR, 'permit', [owner, contracts.v2Router, 12345n, 99999999999n, Number(v), r, s]);
    assert.equal(await read(reader, pair, PERMIT_PAIR, 'allowance', [owner, contracts.v2Router]), 12345n, kind);
    assert.equal(await read(reader, pair, PERMIT_PAIR, 'nonces', [owner]), nonce + 1n, kind);
  }
});

test('typed data for another chain, another account or in bad form is refused; a wallet fault is not a rejection', async () => {
  const owner = wallet.account;
  const pair = settings.devnet.pairs.find((p) => p.source === 'v2').address;
  const cases = [
    await signFromPage(owner, permitTypedData(pair, 'Velkor LP', owner, 0n, 1)),
    await signFromPage(accounts[9], permitTypedData(pair, 'Velkor LP', accounts[9], 0n)),
    await page.evaluate((from) => attempt(() => ethereum.request({ method: 'eth_signTypedData_v4', params: [from, '{not json'] })), owner),
  ];
  assert.deepEqual(cases.map((c) => c.code), [-32600, 4100, -32600]);
  wallet.failNextRequest();
  const failed = await signFromPage(owner, permitTypedData(pair, 'Velkor LP', owner, 0n));
  assert.deepEqual(failed, WALLET_FAULT);
  assert.ok(!failed.message.includes('User rejected the request.'));
  wallet.rejectNextRequest();
  assert.deepEqual(await signFromPage(owner, permitTypedData(pair, 'Velkor LP', owner, 0n)), USER_REJECTED);
  assert.match((await signFromPage(owner, permitTypedData(pair, 'Velkor LP', owner, 0n))).result, /^0x[0-9a-f]{130}$/, 'only the next one fails');
});

test('accountsChanged and chainChanged reach the page', async () => {
  await wallet.switchAccount(accounts[8]);
  await wallet.switchChain(369);
  assert.deepEqual(await page.evaluate(() => window.events), [['accountsChanged', [accounts[8]]], ['chainChanged', '0x171']]);
  assert.deepEqual(await page.evaluate(() => ethereum.request({ method: 'eth_accounts' })), [accounts[8]]);
  // The wallet survives a reload with the same state.
  await page.reload();
  assert.deepEqual(await page.evaluate(() => ethereum.request({ method: 'eth_accounts' })), [accounts[8]]);
});
