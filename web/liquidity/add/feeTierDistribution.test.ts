import { describe, expect, test } from 'vitest'
import { FeeAmount } from '../../exchange'
import { computeFeeTierDistribution, type FeeTierDistributionAnswer } from './feeTierDistribution'

const pool = (feeTier: number, tvl0: string, tvl1: string) => ({ feeTier: String(feeTier), totalValueLockedToken0: tvl0, totalValueLockedToken1: tvl1 })
const answer = (block: number, asToken0: ReturnType<typeof pool>[], asToken1: ReturnType<typeof pool>[] = []): FeeTierDistributionAnswer => ({
  _meta: { block: { number: block } },
  asToken0,
  asToken1,
})

describe('fee tier distribution', () => {
  test('both orientations are summed per tier; shares over all tiers; tiers without a pool stay undefined', () => {
    const { distributions, largestUsageFeeTier } = computeFeeTierDistribution(
      answer(100, [pool(500, '30', '10'), pool(2500, '10', '10')], [pool(500, '10', '0'), pool(10000, '0', '0')]),
      110,
    )
    expect(distributions).toEqual({ [FeeAmount.LOWEST]: undefined, [FeeAmount.LOW]: 50 / 70, [FeeAmount.MEDIUM]: 20 / 70, [FeeAmount.HIGH]: 0 })
    expect(largestUsageFeeTier).toBe(FeeAmount.LOW)
  })

  test.each([
    { name: 'equal shares: the higher fee wins', pools: [pool(500, '5', '5'), pool(2500, '5', '5')], expected: FeeAmount.MEDIUM },
    { name: 'only empty pools: none', pools: [pool(500, '0', '0')], expected: undefined },
    { name: 'no pools at all: none', pools: [], expected: undefined },
    { name: 'an unknown tier is ignored', pools: [pool(3000, '9', '9'), pool(100, '1', '0')], expected: FeeAmount.LOWEST },
  ])('$name', ({ pools, expected }) => {
    expect(computeFeeTierDistribution(answer(100, pools), 100).largestUsageFeeTier).toBe(expected)
  })

  test.each([
    { name: '21 blocks old', answer: answer(100, [pool(500, '1', '1')]), block: 121 },
    { name: 'no block number', answer: { asToken0: [pool(500, '1', '1')] }, block: 121 },
    { name: 'no current block', answer: answer(100, [pool(500, '1', '1')]), block: undefined },
    { name: 'no answer', answer: undefined, block: 100 },
  ])('unusable data ($name) gives no distribution', ({ answer: data, block }) => {
    expect(computeFeeTierDistribution(data as FeeTierDistributionAnswer, block)).toEqual({})
  })

  test('20 blocks old is still used', () => {
    expect(computeFeeTierDistribution(answer(100, [pool(500, '1', '1')]), 120).largestUsageFeeTier).toBe(FeeAmount.LOW)
  })
})
