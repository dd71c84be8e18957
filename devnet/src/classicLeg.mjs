// The smart router and the mixed-route quoter are published artifacts whose
// classic leg was built for pairs with a 0.3 % fee and the publisher's pair
// code. Their package ships the bytecode but not the sources of these two
// contracts, so the constants are changed in the bytecode itself: the pair
// init-code hash (a PUSH32 operand of the pair-address derivation) and the
// fee factors 997 and 1000 (PUSH2 operands of the classic amount functions)
// become this exchange's pair hash and 9971 / 10000. Every new operand has
// the width of the old one, so no code moves and every jump stays valid.
// Operands are found by walking the instructions, never inside PUSH data,
// and the number of hits must be the one expected, or nothing is deployed.

/** Init-code hash of the published classic pair, as the published routers embed it. */
export const PUBLISHED_PAIR_INIT_CODE_HASH = '0x96e8ac4277198ff8b6f785478aa9a39f403cb768dd02cbee326c3e7da348845f';

/** Fee factors of the classic amount functions: [published, ours] as 2-byte operands. */
export const CLASSIC_FEE_OPERANDS = [
  [997, 9971],
  [1000, 10000],
];

const PUSH1 = 0x60;
const PUSH32 = 0x7f;

const hexOf = (value, bytes) => value.toString(16).padStart(bytes * 2, '0');

/** Offsets of the PUSH instructions of the code whose operand is exactly `operand` (hex, no 0x). */
export function findPushOperands(code, operand) {
  const bytes = Buffer.from(code.replace(/^0x/, ''), 'hex');
  const width = operand.length / 2;
  const hits = [];
  for (let i = 0; i < bytes.length; ) {
    const op = bytes[i];
    if (op >= PUSH1 && op <= PUSH32) {
      const size = op - PUSH1 + 1;
      if (size === width && bytes.subarray(i + 1, i + 1 + size).toString('hex') === operand.toLowerCase()) hits.push(i);
      i += 1 + size;
    } else {
      i += 1;
    }
  }
  return hits;
}

/**
 * Replaces PUSH operands: `replacements` = [{ from, to, count }] with
 * operands as hex of equal width; `count` is how many instructions must
 * carry `from`. Returns the new code; throws when a count differs.
 */
export function replacePushOperands(code, replacements, label = 'code') {
  const bytes = Buffer.from(code.replace(/^0x/, ''), 'hex');
  for (const { from, to, count } of replacements) {
    if (from.length !== to.length) throw new Error(`${label}: operand ${from} and its replacement ${to} differ in width`);
    const hits = findPushOperands(code, from);
    if (hits.length !== count) {
      throw new Error(`${label}: expected ${count} instructions pushing 0x${from}, found ${hits.length}; the artifact is not the one this patch was made for`);
    }
    for (const at of hits) Buffer.from(to, 'hex').copy(bytes, at + 1);
  }
  return `0x${bytes.toString('hex')}`;
}

/**
 * The artifact with its classic leg set to this exchange's pairs.
 * `amountFunctions` = how many classic amount functions the contract
 * carries (each pushes 997 and 1000 once).
 */
export function withClassicLeg(artifact, { pairInitCodeHash, amountFunctions, label }) {
  const replacements = [
    { from: PUBLISHED_PAIR_INIT_CODE_HASH.slice(2), to: pairInitCodeHash.replace(/^0x/, '').toLowerCase(), count: 1 },
    ...CLASSIC_FEE_OPERANDS.map(([from, to]) => ({ from: hexOf(from, 2), to: hexOf(to, 2), count: amountFunctions })),
  ];
  return { ...artifact, bytecode: replacePushOperands(artifact.bytecode, replacements, label) };
}
