import { describe, expect, test } from 'vitest'
import { FeeAmount, Position, TickMath } from '../../exchange'
import { NATIVE, TOKEN_A, TOKEN_B, poolAtTick } from '../../shared/liquidity-forms/core/fixtures'
import {
  canManagePosition,
  feeTierText,
  formatTickPrice,
  invertOrdering,
  orderForList,
  parseTokenId,
  positionPairText,
  priceOrderingForUI,
  rangeTag,
  ticksAtLimit,
  unwrappedCurrency,
} from './positionDisplay'

describe('rangeTag', () => {
  test.each([
    ['closed wins over out of range', 0n, 500, -100, 100, 'Closed'],
    ['below the range', 1n, -101, -100, 100, 'Inactive'],
    ['the upper tick itself is out of range', 1n, 100, -100, 100, 'Inactive'],
    ['the lower tick is in range', 1n, -100, -100, 100, 'Active'],
    ['unknown tick counts as in range', 1n, undefined, -100, 100, 'Active'],
  ] as const)('%s', (_, liquidity, tick, lower, upper, want) => {
    expect(rangeTag(liquidity, tick, lower, upper)).toBe(want)
  })
})

describe('ticksAtLimit and formatTickPrice', () => {
  test('the outermost usable ticks of each tier are at their limits; one spacing in is not', () => {
    for (const [fee, spacing] of [
      [FeeAmount.LOWEST, 1],
      [FeeAmount.LOW, 10],
      [FeeAmount.MEDIUM, 50],
      [FeeAmount.HIGH, 200],
    ] as const) {
      const lowest = Math.ceil(TickMath.MIN_TICK / spacing) * spacing
      const highest = Math.floor(TickMath.MAX_TICK / spacing) * spacing
      expect(ticksAtLimit(fee, lowest, highest)).toEqual({ LOWER: true, UPPER: true })
      expect(ticksAtLimit(fee, lowest + spacing, highest - spacing)).toEqual({ LOWER: false, UPPER: false })
    }
  })

  test('full range reads 0 to ∞; a huge price reads ∞; no price falls back to the placeholder', () => {
    const full = { LOWER: true, UPPER: true }
    const none = { LOWER: false, UPPER: false }
    const position = new Position({ pool: poolAtTick(0), liquidity: 1n, tickLower: -100, tickUpper: 100 })
    expect(formatTickPrice(position.token0PriceLower, full, 'LOWER')).toBe('0')
    expect(formatTickPrice(position.token0PriceUpper, full, 'UPPER')).toBe('∞')
    expect(formatTickPrice(undefined, none, 'LOWER', '-')).toBe('-')
    // 1.0001^345050 is just below 10^15, 1.0001^346050 just above
    const below = new Position({ pool: poolAtTick(0), liquidity: 1n, tickLower: 345_000, tickUpper: 345_050 })
    const huge = new Position({ pool: poolAtTick(0), liquidity: 1n, tickLower: 346_000, tickUpper: 346_050 })
    expect(formatTickPrice(below.token0PriceUpper, none, 'UPPER')).toBe('965,121,000,000,000')
    expect(formatTickPrice(huge.token0PriceUpper, none, 'UPPER')).toBe('∞')
    expect(formatTickPrice(position.token0PriceUpper, none, 'UPPER')).toBe('1.01005')
  })
})

describe('priceOrderingForUI', () => {
  test('a range below 1 is shown inverted in token0 per token1, and the toggle flips it back', () => {
    const below = new Position({ pool: poolAtTick(-20_000), liquidity: 1n, tickLower: -23_000, tickUpper: -18_000 })
    const ordering = priceOrderingForUI(below)
    expect(ordering.quote.equals(TOKEN_A)).toBe(true)
    expect(ordering.base.equals(TOKEN_B)).toBe(true)
    // lower shown = 1 / upper token0 price
    expect(ordering.priceLower.toSignificant(6)).toBe(below.token0PriceUpper.invert().toSignificant(6))
    expect(Number(ordering.priceLower.toSignificant(6))).toBeLessThan(Number(ordering.priceUpper.toSignificant(6)))
    const flipped = invertOrdering(ordering)
    expect(flipped.quote.equals(TOKEN_B)).toBe(true)
    expect(flipped.priceLower.toSignificant(6)).toBe(below.token0PriceLower.toSignificant(6))
  })

  test('a range at or above 1 keeps token1 as quote', () => {
    const above = new Position({ pool: poolAtTick(0), liquidity: 1n, tickLower: 0, tickUpper: 500 })
    const ordering = priceOrderingForUI(above)
    expect(ordering.quote.equals(TOKEN_B)).toBe(true)
    expect(ordering.priceLower.toSignificant(6)).toBe('1')
  })
})

describe('list texts and order', () => {
  test('symbols over 7 characters are cut; an unknown symbol gives no text; fee tiers as percentages', () => {
    expect(positionPairText('ABCDEFGH', 'PLS')).toBe('ABCDEFG...-PLS LP')
    expect(positionPairText('ABCDEFG', 'PLS')).toBe('ABCDEFG-PLS LP')
    expect(positionPairText(undefined, 'PLS')).toBeUndefined()
    expect([100, 500, 2500, 10000].map(feeTierText)).toEqual(['0.01%', '0.05%', '0.25%', '1%'])
  })

  test('open positions first in their order, then closed ones unless hidden', () => {
    const list = [
      { id: 1, liquidity: 0n },
      { id: 2, liquidity: 5n },
      { id: 3, liquidity: 0n },
      { id: 4, liquidity: 1n },
    ]
    expect(orderForList(list, false).map((p) => p.id)).toEqual([2, 4, 1, 3])
    expect(orderForList(list, true).map((p) => p.id)).toEqual([2, 4])
  })

  test('the wrapped native token is shown as the native currency', () => {
    expect(unwrappedCurrency(NATIVE.wrapped).isNative).toBe(true)
    expect(unwrappedCurrency(TOKEN_A)).toBe(TOKEN_A)
  })
})

describe('parseTokenId', () => {
  test.each([
    ['42', 42n],
    ['0', 0n],
    [(2n ** 256n - 1n).toString(), 2n ** 256n - 1n],
    [(2n ** 256n).toString(), undefined],
    ['-1', undefined],
    ['1e3', undefined],
    ['0x10', undefined],
    [' 7', undefined],
    ['', undefined],
    [undefined, undefined],
    [['1', '2'], undefined],
  ])('%j', (text, want) => {
    expect(parseTokenId(text)).toBe(want)
  })
})

describe('canManagePosition', () => {
  const me = '0x00000000000000000000000000000000000000aa'
  const other = '0x00000000000000000000000000000000000000bb'
  test.each([
    ['owner, any case', me.toUpperCase().replace('0X', '0x'), other, false, true],
    ['operator', other, me, false, true],
    ['staker in the farm', other, other, true, true],
    ['somebody else', other, other, false, false],
    ['unknown owner', null, undefined, false, false],
  ] as const)('%s', (_, owner, operator, staked, want) => {
    expect(canManagePosition(me, owner, operator, staked)).toBe(want)
  })
  test('no account manages nothing', () => {
    expect(canManagePosition(undefined, me, me, true)).toBe(false)
  })
})
