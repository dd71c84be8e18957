import { describe, expect, it } from 'vitest'
import { FeeAmount, MAX_TICK, MIN_TICK } from '../../../exchange'
import { TOKEN_A, TOKEN_B } from './fixtures'
import { tryParseTick } from './tryParseTick'

describe('typed price → usable tick', () => {
  it.each([
    // the price 1.001 lies at tick 9.99…; the tier's spacing of 10 snaps it to 10
    ['1', FeeAmount.LOW, 0],
    ['1.001', FeeAmount.LOW, 10],
    ['1.001', FeeAmount.LOWEST, 9],
    ['.5', FeeAmount.MEDIUM, -6950],
    ['2', FeeAmount.HIGH, 7000],
    ['abc', FeeAmount.LOW, undefined],
    ['', FeeAmount.LOW, undefined],
    ['5.', FeeAmount.LOW, undefined],
    ['1e5', FeeAmount.LOW, undefined],
    ['-1', FeeAmount.LOW, undefined],
    ['1.2.3', FeeAmount.LOW, undefined],
    // beyond the representable ratios: clamped to the limits, then to the spacing
    ['1' + '0'.repeat(60), FeeAmount.MEDIUM, -887250 + 2 * 887250],
    ['0.' + '0'.repeat(60) + '1', FeeAmount.MEDIUM, -887250],
    ['0', FeeAmount.LOWEST, MIN_TICK],
  ])('%s in tier %s → %s', (text, fee, tick) => {
    expect(tryParseTick(TOKEN_A, TOKEN_B, fee, text)).toBe(tick)
  })

  it('prices typed in the other order map to mirrored ticks, zero to the top', () => {
    expect(tryParseTick(TOKEN_B, TOKEN_A, FeeAmount.MEDIUM, '2')).toBe(-6950)
    expect(tryParseTick(TOKEN_B, TOKEN_A, FeeAmount.LOWEST, '0')).toBe(MAX_TICK)
  })
})
