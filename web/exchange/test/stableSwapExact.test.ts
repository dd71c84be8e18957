import { execFileSync } from 'node:child_process'
import { readFileSync } from 'node:fs'
import path from 'node:path'
import { describe, expect, it } from 'vitest'
import { ERC20Token } from '../currency/erc20Token'
import { Percent } from '../fractions/percent'
import { getD, getSwapInput, getSwapOutput, getY } from '../stable/stableSwap'
import { amount, CHAIN_ID } from './fixtures'

// Exact results worked out with Python integers from the invariant itself
// (stable_swap_cases.py, which also checks each D and y against the exact
// root of its equation); the TypeScript math must match them to the unit.
interface ExactCase {
  name: string
  kind: 'output' | 'input'
  amplifier: string
  balances: [raw: string, decimals: number][]
  in: number
  out: number
  amount: string
  fee: [numerator: number, denominator: number]
  D: string
  y: string
  expected: string
}

const script = path.join(__dirname, 'stable_swap_cases.py')
const tableFile = path.join(__dirname, 'stableSwapCases.json')
const CASES: ExactCase[] = JSON.parse(readFileSync(tableFile, 'utf8'))

function coins(c: ExactCase) {
  return c.balances.map(([, decimals], k) => new ERC20Token(CHAIN_ID, `0x${(0x5100 + k).toString(16).padStart(40, '0')}`, decimals, `S${k}`, `stable ${k}`))
}

function precise([raw, decimals]: [string, number]): bigint {
  return (BigInt(raw) * 10n ** 18n) / 10n ** BigInt(decimals)
}

describe('stable pools, exact cases', () => {
  it('the table is what the Python script prints', () => {
    expect(JSON.parse(execFileSync('python3', [script], { encoding: 'utf8' }))).toEqual(CASES)
  })

  it.each(CASES.map((c) => [c.name, c] as const))('%s', (_name, c) => {
    const tokens = coins(c)
    const amplifier = BigInt(c.amplifier)
    const balances = c.balances.map(([raw], k) => amount(tokens[k], raw))
    const fee = new Percent(BigInt(c.fee[0]), BigInt(c.fee[1]))
    const xs = c.balances.map(precise)
    expect(getD(amplifier, xs)).toBe(BigInt(c.D))
    if (c.kind === 'output') {
      expect(getY(amplifier, xs, c.in, c.out, precise([c.amount, c.balances[c.in][1]]))).toBe(BigInt(c.y))
      const out = getSwapOutput({ amplifier, balances, fee, outputCurrency: tokens[c.out], amount: amount(tokens[c.in], c.amount) })
      expect([out.currency, out.quotient]).toEqual([tokens[c.out], BigInt(c.expected)])
    } else {
      const paid = getSwapInput({ amplifier, balances, fee, outputCurrency: tokens[c.in], amount: amount(tokens[c.out], c.amount) })
      expect([paid.currency, paid.quotient]).toEqual([tokens[c.in], BigInt(c.expected)])
    }
  })
})
