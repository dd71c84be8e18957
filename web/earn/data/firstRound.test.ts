import { encodeFunctionResult, multicall3Abi, type Hex } from 'viem'
import { describe, expect, test } from 'vitest'
import { erc20ReadAbi, masterChefReadAbi } from './abis'
import { decodeMulticallAnswer, multicallCallData, takeEarlyRound, type EarlyRound } from './firstRound'
import type { ContractRead } from './reader'
import { MASTER } from './test/fixtures'

const TOKEN = '0x00000000000000000000000000000000000000aa'
const reads: ContractRead[] = [
  { address: MASTER, abi: masterChefReadAbi, functionName: 'poolLength' },
  { address: MASTER, abi: masterChefReadAbi, functionName: 'poolInfo', args: [3n] },
  { address: TOKEN, abi: erc20ReadAbi, functionName: 'balanceOf', args: [MASTER] },
]
const word = (value: bigint) => encodeFunctionResult({ abi: erc20ReadAbi, functionName: 'totalSupply', result: value } as never)
const aggregate = (results: { success: boolean; returnData: Hex }[]) =>
  encodeFunctionResult({ abi: multicall3Abi, functionName: 'aggregate3', result: results })

describe('multicall answers of an early round', () => {
  test('each answer is decoded with its own function; a revert or an empty answer is a failure', () => {
    const poolInfo = encodeFunctionResult({ abi: masterChefReadAbi, functionName: 'poolInfo', result: [TOKEN, 40n, 5n, 7n] } as never)
    const answers = decodeMulticallAnswer(
      reads,
      aggregate([
        { success: true, returnData: word(13n) },
        { success: true, returnData: poolInfo },
        { success: true, returnData: '0x' },
      ]),
    )
    expect(answers.slice(0, 2)).toEqual([
      { status: 'success', result: 13n },
      { status: 'success', result: [expect.stringMatching(/^0x0+aa$/i), 40n, 5n, 7n] },
    ])
    expect(answers[2].status).toBe('failure')
    const reverted = decodeMulticallAnswer(reads, aggregate(reads.map(() => ({ success: false, returnData: '0x' }))))
    expect(reverted.map((a) => a.status)).toEqual(['failure', 'failure', 'failure'])
  })

  test('an answer with another number of results, or one that does not decode, is refused', () => {
    expect(() => decodeMulticallAnswer(reads, aggregate([{ success: true, returnData: word(1n) }]))).toThrow(/1 results for 3 reads/)
    // a short word for an address answer
    const bad = decodeMulticallAnswer(reads.slice(1, 2), aggregate([{ success: true, returnData: '0x01' }]))
    expect(bad[0].status).toBe('failure')
  })

  test('the call data asks the reads in order, each allowed to fail', () => {
    const data = multicallCallData(reads)
    expect(data.slice(0, 10)).toBe('0x82ad56cb') // aggregate3
    expect(multicallCallData([...reads].reverse())).not.toBe(data)
    expect(multicallCallData(reads)).toBe(data)
  })
})

describe('taking an early round', () => {
  const wanted = { url: 'http://127.0.0.1:8545', to: '0xcA11bde05977b3631167028862bE2a173976CA11', data: multicallCallData(reads) }
  const roundsWith = (round: Partial<EarlyRound>) => ({ farms: { ...wanted, at: 1_000, answer: Promise.resolve('0x' as Hex), ...round } })

  test('a round that asked the same is taken once, whatever the case of its hex', async () => {
    const rounds: Record<string, EarlyRound | undefined> = roundsWith({
      to: wanted.to.toLowerCase(),
      data: wanted.data.toUpperCase().replace('0X', '0x') as Hex,
    })
    await expect(takeEarlyRound(rounds, 'farms', wanted, 1_500, 10_000)).resolves.toBe('0x')
    expect(takeEarlyRound(rounds, 'farms', wanted, 1_500, 10_000)).toBeUndefined()
  })

  test.each([
    ['another endpoint (the user set their own)', { url: 'https://rpc.example' }, true],
    ['another contract', { to: '0x0000000000000000000000000000000000000001' }, true],
    ['other reads (a stale early script)', { data: multicallCallData(reads.slice(1)) }, true],
    ['sent too long ago', { at: -9_001 }, false],
  ] as const)('a round of %s is not taken', (_, round, left) => {
    const rounds: Record<string, EarlyRound | undefined> = roundsWith(round)
    expect(takeEarlyRound(rounds, 'farms', wanted, 1_000, 10_000)).toBeUndefined()
    // a round for other reads is not this reader's to drop; an old one is gone
    expect(rounds.farms !== undefined).toBe(left)
  })

  test('no early script, no round', () => {
    expect(takeEarlyRound(undefined, 'farms', wanted, 0, 10_000)).toBeUndefined()
    expect(takeEarlyRound({}, 'farms', wanted, 0, 10_000)).toBeUndefined()
  })
})
