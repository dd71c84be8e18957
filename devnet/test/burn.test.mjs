// The burn contracts hold LP tokens of their factory's pairs and turn them
// into their program token, sent to the dead address, when anyone asks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, contracts, expectRevert, failedWith, senderFor, settings, tokenBalance, tokens } from './devnet.mjs';

const DEAD = '0x000000000000000000000000000000000000dEaD';
const abi = artifacts.LpBurner.abi;
const [dexProgram, zoqProgram] = contracts.burnContracts;
const caller = senderFor(4);
const addr = (key) => tokens[key].address;

test('the programs are DEX over the v2 factory and ZOQ over the v1 factory, each holding LP tokens', async () => {
  assert.deepEqual([dexProgram.label, dexProgram.factory], ['DEX', contracts.v2Factory]);
  assert.deepEqual([zoqProgram.label, zoqProgram.factory], ['ZOQ', contracts.v1Factory]);
  for (const program of [dexProgram, zoqProgram]) {
    const held = settings.devnet.burnHoldings.filter((h) => h.burnContract === program.address);
    assert.ok(held.length >= 3);
    for (const h of held) assert.equal(await tokenBalance(h.pair, program.address), BigInt(h.amount));
  }
});

const cases = [
  { name: 'DEX program, pair with a direct route', program: dexProgram, pair: ['usdc', 'wpls'], burned: 'dtoken' },
  { name: 'ZOQ program, token routed through WPLS', program: zoqProgram, pair: ['wpls', 'btc'], burned: 'gtoken' },
];

for (const c of cases) {
  test(`convertLps burns the program token: ${c.name}`, async () => {
    const holding = settings.devnet.burnHoldings.find((h) => h.burnContract === c.program.address && h.pair === settings.devnet.pairs.find((p) => p.source !== 'outside' && p.tokens.includes(c.pair[0]) && p.tokens.includes(c.pair[1]) && (c.program === dexProgram ? p.source === 'v2' : p.source === 'v1')).address);
    const dead0 = await tokenBalance(addr(c.burned), DEAD);
    await caller.write(c.program.address, abi, 'convertLps', [[addr(c.pair[0])], [addr(c.pair[1])]]);
    assert.equal(await tokenBalance(holding.pair, c.program.address), 0n);
    assert.ok((await tokenBalance(addr(c.burned), DEAD)) > dead0);
    for (const key of [...c.pair, c.burned]) assert.equal(await tokenBalance(addr(key), c.program.address), 0n, `${key} left behind`);
    // Nothing left to convert: a second call succeeds and changes nothing.
    const dead1 = await tokenBalance(addr(c.burned), DEAD);
    await caller.write(c.program.address, abi, 'convertLps', [[addr(c.pair[0])], [addr(c.pair[1])]]);
    assert.equal(await tokenBalance(addr(c.burned), DEAD), dead1);
  });
}

test('convertLps refuses lists of different lengths and pairs the factory does not have', async () => {
  await expectRevert(caller.write(dexProgram.address, abi, 'convertLps', [[addr('usdc')], []]), failedWith('LengthMismatch()'));
  await expectRevert(
    caller.write(dexProgram.address, abi, 'convertLps', [[addr('pepe')], [addr('hord')]]),
    failedWith(`PairNotFound(${addr('pepe')}, ${addr('hord')})`),
  );
});
