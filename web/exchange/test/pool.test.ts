import { getContractAddress, encodeAbiParameters, keccak256 } from 'viem'
import { beforeEach, describe, expect, it } from 'vitest'
import { configureChainSettings } from '../chainSettings'
import { ChainSettingMissingError } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { computePoolAddress } from '../v3/computePoolAddress'
import { encodeSqrtRatioX96 } from '../v3/encodeSqrtRatioX96'
import { FeeAmount, MAX_TICK, MIN_TICK, TICK_SPACINGS } from '../v3/internalConstants'
import { nearestUsableTick } from '../v3/nearestUsableTick'
import { Pool } from '../v3/pool'
import { Tick } from '../v3/tick'
import { NoTickDataProvider, TickDataProvider } from '../v3/tickDataProvider'
import { TickList } from '../v3/tickList'
import { TickMath } from '../v3/tickMath'
import { E18, TEST_SETTINGS, amount, token0, token1, token2, useTestSettings } from './fixtures'

const L = 10n * E18
const fullRange = (spacing: number) => [nearestUsableTick(MIN_TICK, spacing), nearestUsableTick(MAX_TICK, spacing)]

function balancedPool(fee = FeeAmount.LOW, liquidity = L): Pool {
  const [lower, upper] = fullRange(TICK_SPACINGS[fee])
  return new Pool(token0, token1, fee, encodeSqrtRatioX96(1n, 1n), liquidity, 0, [
    { index: lower, liquidityGross: liquidity, liquidityNet: liquidity },
    { index: upper, liquidityGross: liquidity, liquidityNet: -liquidity },
  ])
}

describe('tick lists', () => {
  const ticks = [
    new Tick({ index: -200, liquidityGross: 10n, liquidityNet: 10n }),
    new Tick({ index: 0, liquidityGross: 5n, liquidityNet: 5n }),
    new Tick({ index: 200, liquidityGross: 15n, liquidityNet: -15n }),
  ]

  it.each([
    ['zero spacing', ticks, 0],
    ['an index off the spacing', ticks, 3],
    ['a net that does not sum to zero', ticks.slice(0, 2), 1],
    ['an unsorted list', [ticks[1], ticks[0], ticks[2]], 1],
  ])('validateList refuses %s', (_name, list, spacing) => {
    expect(() => TickList.validateList(list, spacing)).toThrow('Invariant failed')
  })

  it('searches for the largest index at or below a tick', () => {
    expect([-200, -1, 0, 199, 200, 5000].map((t) => TickList.binarySearch(ticks, t))).toEqual([0, 0, 1, 1, 2, 2])
    expect(() => TickList.binarySearch(ticks, -201)).toThrow('Invariant failed')
    expect(TickList.getTick(ticks, 0)).toBe(ticks[1])
    expect(() => TickList.getTick(ticks, 1)).toThrow('Invariant failed')
    expect(() => TickList.isBelowSmallest([], 0)).toThrow('Invariant failed')
  })

  it.each([
    [-200, true, -200],
    [-100, true, -200],
    [500, true, 200],
    [-1000, false, -200],
    [-200, false, 0],
    [199, false, 200],
  ])('nextInitializedTick(%i, lte=%s) is %i', (tick, lte, index) => {
    expect(TickList.nextInitializedTick(ticks, tick, lte).index).toBe(index)
  })

  it('refuses to search past the ends', () => {
    expect(() => TickList.nextInitializedTick(ticks, -201, true)).toThrow('Invariant failed')
    expect(() => TickList.nextInitializedTick(ticks, 200, false)).toThrow('Invariant failed')
  })

  const far = [new Tick({ index: 12800, liquidityGross: 1n, liquidityNet: 1n }), new Tick({ index: 25600, liquidityGross: 1n, liquidityNet: -1n })]

  it.each([
    // spacing 1: a word spans 256 ticks
    [ticks, 1, -300, true, [-512, false]],
    [ticks, 1, -150, true, [-200, true]],
    [ticks, 1, 50, true, [0, true]],
    [ticks, 1, 255, false, [511, false]],
    [ticks, 1, 100, false, [200, true]],
    [ticks, 1, -257, false, [-200, true]],
    [ticks, 1, -600, false, [-513, false]],
    // spacing 50: a word spans 12800 ticks, and negatives compress downward
    [far, 50, -1, true, [-12800, false]],
    [far, 50, 12850, true, [12800, true]],
    [far, 50, -51, false, [-50, false]],
    [far, 50, 0, false, [12750, false]],
    [far, 50, 12750, false, [12800, true]],
  ])('next tick within one word, case %#', (list, spacing, tick, lte, expected) => {
    expect(TickList.nextInitializedTickWithinOneWord(list, tick, lte, spacing)).toEqual(expected)
  })

  it('counts initialised ticks crossed, including from below the list', () => {
    expect(TickList.countInitializedTicksCrossed(ticks, 0, 0)).toBe(0)
    expect(TickList.countInitializedTicksCrossed(ticks, -150, 250)).toBe(2)
    expect(TickList.countInitializedTicksCrossed(ticks, 250, -150)).toBe(2)
    expect(TickList.countInitializedTicksCrossed(ticks, -1000, 250)).toBe(3)
  })
})

describe('Pool', () => {
  beforeEach(useTestSettings)

  it('sorts its tokens, checks the fee and keeps its prices', () => {
    const pool = new Pool(token1, token0, FeeAmount.MEDIUM, encodeSqrtRatioX96(4n, 1n), 0n, TickMath.getTickAtSqrtRatio(encodeSqrtRatioX96(4n, 1n)))
    expect([pool.token0, pool.token1, pool.tickSpacing]).toEqual([token0, token1, 50])
    expect(pool.token0Price.toSignificant()).toBe('4')
    expect(pool.priceOf(token1).toSignificant()).toBe('0.25')
    expect(pool.token0Price).toBe(pool.token0Price)
    expect(() => pool.priceOf(token2)).toThrow('Invariant failed')
    expect(() => new Pool(token0, token1, 1_000_000 as FeeAmount, 1n, 0n, 0)).toThrow('Invariant failed')
    expect(() => new Pool(token0, token1, 1.5 as FeeAmount, 1n, 0n, 0)).toThrow('Invariant failed')
  })

  it('derives its address by CREATE2 from the deployer, with overrides, and fails clearly without settings', () => {
    const salt = keccak256(encodeAbiParameters([{ type: 'address' }, { type: 'address' }, { type: 'uint24' }], [token0.address, token1.address, 2500]))
    const expected = getContractAddress({
      opcode: 'CREATE2',
      from: TEST_SETTINGS.v3PoolDeployer as `0x${string}`,
      salt,
      bytecodeHash: TEST_SETTINGS.v3PoolInitCodeHash as `0x${string}`,
    })
    expect(Pool.getAddress(token1, token0, FeeAmount.MEDIUM)).toBe(expected)
    expect(computePoolAddress({ tokenA: token0, tokenB: token1, fee: 2500, deployerAddress: '0x3333333333333333333333333333333333333333' })).toBe(expected)
    expect(Pool.getAddress(token0, token1, FeeAmount.LOW)).not.toBe(expected)
    const other = Pool.getAddress(token0, token1, FeeAmount.MEDIUM, keccak256('0x01'))
    expect(other).not.toBe(expected)
    configureChainSettings({ ...TEST_SETTINGS, v3PoolDeployer: null })
    expect(() => Pool.getAddress(token0, token1, FeeAmount.MEDIUM)).toThrow(ChainSettingMissingError)
    expect(Pool.getAddress(token0, token1, FeeAmount.MEDIUM, undefined, TEST_SETTINGS.v3PoolDeployer!)).toBe(expected)
  })

  it('quotes a small swap at the price less the fee, both ways and both trade types', async () => {
    const pool = balancedPool()
    const [out, after] = await pool.getOutputAmount(amount(token0, 10n ** 12n))
    expect(out.currency).toBe(token1)
    // 0.05 % fee, negligible impact at L = 10e18
    expect(out.quotient).toBeGreaterThan((10n ** 12n * 9994n) / 10000n)
    expect(out.quotient).toBeLessThan((10n ** 12n * 9995n) / 10000n)
    expect(after.sqrtRatioX96).toBeLessThan(pool.sqrtRatioX96)
    expect(after.tickCurrent).toBe(-1)
    const [input] = await pool.getInputAmount(out)
    expect(input.currency).toBe(token0)
    // asking the output back costs at most what produced it
    expect(input.quotient).toBeLessThanOrEqual(10n ** 12n)
    expect(input.quotient).toBeGreaterThan(10n ** 12n - 10n)
    const [back] = await pool.getOutputAmount(amount(token1, 10n ** 12n))
    expect(back.currency).toBe(token0)
  })

  it('crosses initialised ticks and changes liquidity', async () => {
    const inner = E18
    const pool = new Pool(token0, token1, FeeAmount.LOW, encodeSqrtRatioX96(1n, 1n), L + inner, 0, [
      { index: -887270, liquidityGross: L, liquidityNet: L },
      { index: -100, liquidityGross: inner, liquidityNet: inner },
      { index: 100, liquidityGross: inner, liquidityNet: -inner },
      { index: 887270, liquidityGross: L, liquidityNet: -L },
    ])
    const [, after] = await pool.getOutputAmount(amount(token0, E18))
    expect(after.tickCurrent).toBeLessThan(-100)
    expect(after.liquidity).toBe(L)
    const [, up] = await pool.getOutputAmount(amount(token1, E18))
    expect(up.tickCurrent).toBeGreaterThanOrEqual(100)
    expect(up.liquidity).toBe(L)
  })

  it('fills exact input partially at the price limit when liquidity runs out; exact output then fails', async () => {
    const pool = new Pool(token0, token1, FeeAmount.LOW, encodeSqrtRatioX96(1n, 1n), E18, 0, [
      { index: -10, liquidityGross: E18, liquidityNet: E18 },
      { index: 10, liquidityGross: E18, liquidityNet: -E18 },
    ])
    const [out, after] = await pool.getOutputAmount(amount(token0, 100n * E18))
    expect(after.sqrtRatioX96).toBe(TickMath.MIN_SQRT_RATIO + 1n)
    expect(after.liquidity).toBe(0n)
    expect(out.quotient).toBeLessThan(E18)
    expect(out.quotient).toBeGreaterThan(0n)
    await expect(pool.getInputAmount(amount(token1, E18))).rejects.toThrow('Invariant failed')
  })

  it('stops at a given price limit and checks the limit against the direction', async () => {
    const pool = balancedPool()
    const limit = TickMath.getSqrtRatioAtTick(-5)
    const [, after] = await pool.getOutputAmount(amount(token0, E18), limit)
    expect(after.sqrtRatioX96).toBe(limit)
    await expect(pool.swap(true, 1n, pool.sqrtRatioX96)).rejects.toThrow('Invariant failed')
    await expect(pool.swap(false, 1n, pool.sqrtRatioX96 - 1n)).rejects.toThrow('Invariant failed')
    await expect(pool.swap(true, 1n, TickMath.MIN_SQRT_RATIO)).rejects.toThrow('Invariant failed')
    await expect(pool.swap(false, 1n, TickMath.MAX_SQRT_RATIO)).rejects.toThrow('Invariant failed')
    await expect(pool.getOutputAmount(amount(token2, 1n))).rejects.toThrow('Invariant failed')
  })

  it('fails without tick data, and waits for asynchronous providers', async () => {
    const bare = new Pool(token0, token1, FeeAmount.LOW, encodeSqrtRatioX96(1n, 1n), L, 0)
    await expect(bare.getOutputAmount(amount(token0, E18))).rejects.toThrow('No tick data provider was given')
    expect(() => new NoTickDataProvider().getTick(0)).toThrow('No tick data provider was given')
    const listed = balancedPool()
    const provider = listed.tickDataProvider
    const slow: TickDataProvider = {
      getTick: async (t) => provider.getTick(t),
      nextInitializedTickWithinOneWord: async (t, lte, s) => provider.nextInitializedTickWithinOneWord(t, lte, s),
    }
    const asyncPool = new Pool(token0, token1, FeeAmount.LOW, listed.sqrtRatioX96, L, 0, slow)
    const [a] = await asyncPool.getOutputAmount(amount(token0, 5n * E18))
    const [b] = await listed.getOutputAmount(amount(token0, 5n * E18))
    expect(a.quotient).toBe(b.quotient)
  })

  it('refuses negative amounts', async () => {
    await expect(balancedPool().getOutputAmount(CurrencyAmount.fromRawAmount(token0, -1n))).rejects.toThrow('Invariant failed')
  })
})
