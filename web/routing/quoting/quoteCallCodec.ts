import { decodeFunctionResult, isAddress, type Abi } from 'viem'

// A search sends thousands of quote calls that differ only in their amount:
// the twenty fractions of one route share the path (and flags). Encoding each
// call through the general ABI coder, and decoding each answer the same way,
// cost more CPU than the whole rest of the search, so both are done here on
// the hex text with fixed offsets, and checked against the general coder in
// the tests. Anything out of the ordinary goes through the general coder.

const WORD = 64
const MAX_UINT256 = (1n << 256n) - 1n

/** The calldata of one call with its uint256 amount word cut out: `head + amountWord + tail`. */
export interface CallTemplate {
  head: string
  tail: string
}

/**
 * Splits a call encoded with a zero amount at the amount's head word (the
 * argument index among the static head words); the amount must be a plain
 * uint256 argument.
 */
export function callTemplate(encodedWithZeroAmount: `0x${string}`, amountArgumentIndex: number): CallTemplate {
  const start = 2 + 8 + amountArgumentIndex * WORD
  const word = encodedWithZeroAmount.slice(start, start + WORD)
  if (word.length !== WORD || /[^0]/.test(word)) throw new Error('The template was not encoded with a zero amount')
  return { head: encodedWithZeroAmount.slice(0, start), tail: encodedWithZeroAmount.slice(start + WORD) }
}

/** The template filled with an amount; undefined when the amount is no uint256 (the general coder reports that). */
export function fillTemplate(template: CallTemplate, amount: bigint): `0x${string}` | undefined {
  if (amount < 0n || amount > MAX_UINT256) return undefined
  return `${template.head}${amount.toString(16).padStart(WORD, '0')}${template.tail}` as `0x${string}`
}

const wordAt = (data: string, index: number) => data.slice(2 + index * WORD, 2 + (index + 1) * WORD)

/**
 * Reads (uint256 amount, uint160[], uint32[] ticks, uint256) quoter answers:
 * the amount and the ticks crossed per concentrated hop. Answers whose shape
 * is not the plain one (short, offsets out of place, a tick word above
 * uint32) go to the general decoder with the given ABI.
 */
export function decodeQuoteAnswer(abi: Abi, functionName: string, data: `0x${string}`): { raw: bigint; ticks: number[] } {
  const fast = readQuoteAnswer(data)
  if (fast) return fast
  const [raw, , ticks] = decodeFunctionResult({ abi, functionName, data } as never) as unknown as [bigint, unknown, (number | bigint)[]]
  return { raw, ticks: ticks.map(Number) }
}

function readQuoteAnswer(data: string): { raw: bigint; ticks: number[] } | undefined {
  const words = (data.length - 2) / WORD
  if (!Number.isInteger(words) || words < 6 || !/^0x[0-9a-fA-F]*$/.test(data)) return undefined
  const firstListOffset = Number.parseInt(wordAt(data, 1), 16)
  const ticksOffset = Number.parseInt(wordAt(data, 2), 16)
  if (firstListOffset !== 4 * 32 || ticksOffset % 32 !== 0 || ticksOffset <= firstListOffset) return undefined
  const firstLength = Number.parseInt(wordAt(data, 4), 16)
  // the ticks list must follow the first list directly, as the encoder lays them out
  if (ticksOffset !== firstListOffset + 32 * (1 + firstLength)) return undefined
  const at = ticksOffset / 32
  const length = Number.parseInt(wordAt(data, at), 16)
  if (at + 1 + length !== words) return undefined
  const ticks: number[] = []
  for (let i = 0; i < length; i++) {
    const word = wordAt(data, at + 1 + i)
    if (!word.startsWith('0'.repeat(WORD - 8))) return undefined
    ticks.push(Number.parseInt(word.slice(WORD - 8), 16))
  }
  return { raw: BigInt(`0x${wordAt(data, 0)}`), ticks }
}

const word = (value: bigint | number) => value.toString(16).padStart(WORD, '0')
const FALSE_WORD = word(0)
const TRUE_WORD = word(1)

/** Hex bytes right-padded to whole words, with their length word in front. */
function bytesTail(hex: string): string {
  const body = hex.slice(2)
  const padded = body.length % WORD === 0 ? body : body.padEnd(body.length + WORD - (body.length % WORD), '0')
  return word(body.length / 2) + padded
}

/**
 * Calldata of `multicall((address target, uint256 gasLimit, bytes callData)[])`
 * of the gas-limited multicall contract for the given function selector;
 * undefined when a call is out of the plain shape (the general coder then
 * encodes, or reports, it).
 */
export function encodeGasLimitedCalls(selector: `0x${string}`, calls: { target: string; gasLimit: bigint; callData: string }[]): `0x${string}` | undefined {
  const heads: string[] = []
  const tails: string[] = []
  let offset = calls.length * 32
  for (const { target, gasLimit, callData } of calls) {
    if (!isAddress(target) || gasLimit < 0n || gasLimit > MAX_UINT256 || callData.length % 2 !== 0 || !/^0x[0-9a-fA-F]*$/.test(callData)) return undefined
    const tail = `${target.slice(2).toLowerCase().padStart(WORD, '0')}${word(gasLimit)}${word(96)}${bytesTail(callData)}`
    heads.push(word(offset))
    tails.push(tail)
    offset += tail.length / 2
  }
  return `${selector}${word(32)}${word(calls.length)}${heads.join('')}${tails.join('')}` as `0x${string}`
}

/**
 * Reads `(uint256 blockNumber, (bool success, uint256 gasUsed, bytes returnData)[])`;
 * undefined when the answer is laid out otherwise than the plain encoder
 * does (the general decoder then decides).
 */
export function decodeGasLimitedResults(
  data: string,
): { blockNumber: bigint; results: { success: boolean; gasUsed: bigint; returnData: `0x${string}` }[] } | undefined {
  const words = (data.length - 2) / WORD
  if (!Number.isInteger(words) || words < 3 || !/^0x[0-9a-fA-F]*$/.test(data)) return undefined
  if (Number.parseInt(wordAt(data, 1), 16) !== 64) return undefined
  const count = Number.parseInt(wordAt(data, 2), 16)
  if (!(count <= words)) return undefined
  const base = 3 // first word after the array's length
  let expected = count * 32 // each element follows the previous one directly
  const results: { success: boolean; gasUsed: bigint; returnData: `0x${string}` }[] = []
  for (let i = 0; i < count; i++) {
    const offset = Number.parseInt(wordAt(data, base + i), 16)
    if (offset !== expected) return undefined
    const at = base + offset / 32
    if (at + 4 > words) return undefined
    const flag = wordAt(data, at)
    if (flag !== FALSE_WORD && flag !== TRUE_WORD) return undefined
    if (Number.parseInt(wordAt(data, at + 2), 16) !== 96) return undefined
    const length = Number.parseInt(wordAt(data, at + 3), 16)
    const padded = Math.ceil(length / 32)
    if (at + 4 + padded > words) return undefined
    const start = 2 + (at + 4) * WORD
    results.push({ success: flag === TRUE_WORD, gasUsed: BigInt(`0x${wordAt(data, at + 1)}`), returnData: `0x${data.slice(start, start + length * 2)}` })
    expected += (4 + padded) * 32
  }
  if (base + expected / 32 !== words) return undefined
  return { blockNumber: BigInt(`0x${wordAt(data, 0)}`), results }
}
