import { describe, expect, it } from 'vitest'
import { ERC20Token, tickToPrice } from '../../exchange'
import { PoolState } from '../../shared/liquidity'
import { deriveMintInfo } from '../../shared/liquidity-forms/core/deriveMintInfo'
import { NATIVE } from '../../shared/liquidity-forms/core/fixtures'
import { presetRangeTextsForPool, rangePresetButtons } from '../../shared/liquidity-forms/core/feeTiers'
import { MintField, initialMintFormState, type MintFormState } from '../../shared/liquidity-forms/core/mintFormState'
import { SEEDING_FEE, SEEDING_RANGE_PRESETS } from './concentratedSeeding'

// A launched token on either side of the wrapped native in the pool's order.
const BEFORE = new ERC20Token(369, '0x0000000000000000000000000000000000000001', 18, 'RKT', 'Rocket')
const AFTER = new ERC20Token(369, '0xffffffffffffffffffffffffffffffffffffff01', 18, 'RKT', 'Rocket')

/** The form of a launch's new pool: the token as base, the native as quote. */
function seedingForm(token: ERC20Token, form: Partial<MintFormState>) {
  return deriveMintInfo({
    currencyA: token,
    currencyB: NATIVE,
    baseCurrency: token,
    fee: SEEDING_FEE,
    poolState: PoolState.NOT_EXISTS,
    account: '0x00000000000000000000000000000000000000aa',
    form: { ...initialMintFormState, ...form },
  })
}

describe('range presets of the launch seeding', () => {
  it('offers only the one-sided sell among the presets of the 1 % tier', () => {
    expect(rangePresetButtons(SEEDING_FEE).length).toBeGreaterThan(1)
    expect(rangePresetButtons(SEEDING_FEE, SEEDING_RANGE_PRESETS).map((b) => b.label)).toEqual(['One Side Sell 1000x'])
  })

  // Ticks worked out apart from the code: the tick at or below the opening price, then 0.98 and
  // 1000 times that tick's price, each at the nearest multiple of 200.
  it.each([
    // opening price in native per token, token, pool tick, tickLower, tickUpper
    ['0.001', BEFORE, -69082, -69200, 0],
    ['0.001', AFTER, 69081, 0, 69200],
    ['2.5', BEFORE, 9163, 9000, 78200],
    ['2.5', AFTER, -9164, -78200, -9000],
  ] as const)('"One Side Sell 1000x" at %s, token %#', (opening, token, poolTick, tickLower, tickUpper) => {
    const [preset] = rangePresetButtons(SEEDING_FEE, SEEDING_RANGE_PRESETS)
    const opened = seedingForm(token, { startPriceTypedValue: opening })
    expect(opened.pool!.tickCurrent).toBe(poolTick)
    const { left, right } = presetRangeTextsForPool(opened.pool!, preset.zoom, opened.invertPrice)
    // what the bounds read, in native per token
    const shown = Number(opened.invertPrice ? opened.pool!.token1Price.toSignificant(8) : opened.pool!.token0Price.toSignificant(8))
    expect(Number(left) / shown).toBeCloseTo(0.98, 6)
    expect(Number(right) / shown).toBeCloseTo(1000, 3)

    const info = seedingForm(token, { startPriceTypedValue: opening, leftRangeTypedValue: left, rightRangeTypedValue: right, typedValue: '600000' })
    expect([info.tickLower, info.tickUpper]).toEqual([tickLower, tickUpper])
    expect([info.outOfRange, info.invalidRange, info.depositADisabled, info.depositBDisabled]).toEqual([false, false, false, false])
    // The native side is a sliver: under 2 % of the deposit's worth at the opening price.
    const native = info.parsedAmountB!
    const tokenWorth = opened.pool!.priceOf(token).quote(info.parsedAmountA!.wrapped)
    expect(native.currency.isNative).toBe(true)
    expect(native.quotient * 50n < tokenWorth.quotient).toBe(true)
    expect(native.quotient > 0n).toBe(true)
    expect(info.dependentField).toBe(MintField.CURRENCY_B)
    // the bounds' prices sit either side of the opening price
    const [token0, token1] = [opened.pool!.token0, opened.pool!.token1]
    expect(tickToPrice(token0, token1, info.tickLower!).lessThan(opened.pool!.token0Price)).toBe(true)
    expect(tickToPrice(token0, token1, info.tickUpper!).greaterThan(opened.pool!.token0Price)).toBe(true)
  })
})
