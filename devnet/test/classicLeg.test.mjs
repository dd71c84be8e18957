// The bytecode patch of the published classic leg: operands are found only
// where an instruction pushes them, and an artifact that does not carry the
// expected number of them is refused rather than half patched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { findPushOperands, replacePushOperands, withClassicLeg, PUBLISHED_PAIR_INIT_CODE_HASH } from '../src/classicLeg.mjs';

// PUSH2 0x03e5 | PUSH4 0x6103e5 00 (the same bytes as data) | PUSH2 0x03e8 | MUL
const code = '0x6103e5' + '636103e500' + '6103e8' + '02';

test('operands are found at instructions, never inside another instruction\'s data', () => {
  assert.deepEqual(findPushOperands(code, '03e5'), [0]);
  assert.deepEqual(findPushOperands(code, '03e8'), [8]);
  assert.deepEqual(findPushOperands(code, '6103e500'), [3]);
  assert.deepEqual(findPushOperands('0x61', '03e5'), [], 'a truncated PUSH at the end is not an operand');
});

test('replacements keep every instruction in place and refuse unexpected counts or widths', () => {
  const patched = replacePushOperands(code, [{ from: '03e5', to: '26f3', count: 1 }, { from: '03e8', to: '2710', count: 1 }]);
  assert.equal(patched, '0x6126f3' + '636103e500' + '612710' + '02');
  const cases = [
    [{ from: '03e5', to: '26f3', count: 2 }, /expected 2 instructions pushing 0x03e5, found 1/],
    [{ from: '1234', to: '26f3', count: 1 }, /expected 1 instructions pushing 0x1234, found 0/],
    [{ from: '03e5', to: '0026f3', count: 1 }, /differ in width/],
  ];
  for (const [replacement, error] of cases) assert.throws(() => replacePushOperands(code, [replacement], 'x'), error);
});

test('the classic leg patch swaps the pair hash and both fee factors', () => {
  const ours = `0x${'ab'.repeat(32)}`;
  const artifact = { abi: [], bytecode: `0x7f${PUBLISHED_PAIR_INIT_CODE_HASH.slice(2)}6103e56103e802` };
  const { bytecode } = withClassicLeg(artifact, { pairInitCodeHash: ours, amountFunctions: 1, label: 'x' });
  assert.equal(bytecode, `0x7f${'ab'.repeat(32)}6126f361271002`);
  assert.throws(() => withClassicLeg(artifact, { pairInitCodeHash: ours, amountFunctions: 2, label: 'x' }), /x: expected 2 instructions pushing 0x03e5, found 1/);
});
