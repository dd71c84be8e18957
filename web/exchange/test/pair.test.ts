import { getContractAddress, keccak256, encodePacked } from 'viem'
import { beforeEach, describe, expect, it } from 'vitest'
import { configureChainSettings } from '../chainSettings'
import { Pair } from '../classic/pair'
import { computePairAddress } from '../classic/computePairAddress'
import { ChainSettingMissingError, InsufficientInputAmountError, InsufficientReservesError } from '../errors'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { E18, TEST_SETTINGS, amount, token0, token1, token2, useTestSettings } from './fixtures'

function expectedCreate2(factory: `0x${string}`, hash: `0x${string}`, a: `0x${string}`, b: `0x${string}`) {
  return getContractAddress({ opcode: 'CREATE2', from: factory, salt: keccak256(encodePacked(['address', 'address'], [a, b])), bytecodeHash: hash })
}

describe('Pair', () => {
  beforeEach(useTestSettings)

  it('is the same pair whichever order the amounts come in', () => {
    const a = new Pair(amount(token1, 200n), amount(token0, 100n))
    const b = new Pair(amount(token0, 100n), amount(token1, 200n))
    expect([a.token0, a.token1, a.reserve0.quotient, a.reserve1.quotient]).toEqual([b.token0, b.token1, 100n, 200n])
    expect(a.token0Price.equalTo(b.token0Price)).toBe(true)
    expect(a.token0Price.quote(amount(token0, 10n)).quotient).toBe(20n)
    expect(a.priceOf(token1).quote(amount(token1, 10n)).quotient).toBe(5n)
    expect(() => a.priceOf(token2)).toThrow('Invariant failed')
    expect(() => a.reserveOf(token2)).toThrow('Invariant failed')
  })

  it.each([
    [false, 'DLP', 'Velkor LP', TEST_SETTINGS.v2Factory, TEST_SETTINGS.v2PairInitCodeHash],
    [true, 'DLP555', 'vlkr LP', TEST_SETTINGS.v1Factory, TEST_SETTINGS.v1PairInitCodeHash],
  ])('isV1=%s: LP token %s / %s at the CREATE2 address of its kind', (isV1, symbol, name, factory, hash) => {
    const pair = new Pair(amount(token1, 1n), amount(token0, 1n), isV1)
    const expected = expectedCreate2(factory as `0x${string}`, hash as `0x${string}`, token0.address, token1.address)
    expect([pair.liquidityToken.symbol, pair.liquidityToken.name, pair.liquidityToken.decimals]).toEqual([symbol, name, 18])
    expect(pair.liquidityToken.address).toBe(expected)
    expect(Pair.getAddress(token1, token0, !isV1)).toBe(expected)
    expect(computePairAddress({ factoryAddress: factory as `0x${string}`, tokenA: token1, tokenB: token0, isV2: !isV1 })).toBe(expected)
  })

  it('fails clearly when the deployment has no factory for the kind, yet still quotes', () => {
    configureChainSettings({ ...TEST_SETTINGS, v2Factory: null })
    const pair = new Pair(amount(token0, 10n ** 6n), amount(token1, 10n ** 6n))
    expect(() => pair.liquidityToken).toThrow(ChainSettingMissingError)
    expect(() => Pair.getAddress(token0, token1, true)).toThrow('Chain 369 has no "v2Factory" deployment setting')
    expect(pair.getOutputAmount(amount(token0, 1000n))[0].quotient).toBe(996n)
  })

  describe('constant-product quoting', () => {
    const pair = new Pair(amount(token0, 10n ** 6n), amount(token1, 2n * 10n ** 6n))

    it('takes the 0.29 % fee and rounds the output down', () => {
      const [out, after] = pair.getOutputAmount(amount(token0, 1000n))
      // 1000·9971·2e6 / (1e6·10000 + 9971000) = 1992.18… → 1992
      expect(out.quotient).toBe(1992n)
      expect(out.currency).toBe(token1)
      expect([after.reserve0.quotient, after.reserve1.quotient]).toEqual([1_001_000n, 2_000_000n - 1992n])
    })

    it('asks the rounded-down quotient plus one, even when the division is exact', () => {
      // reserveIn·out·10000 / ((reserveOut − out)·9971) with out chosen so it divides exactly
      const exact = new Pair(amount(token0, 9971n), amount(token1, 20000n))
      const [input] = exact.getInputAmount(amount(token1, 10000n))
      expect((9971n * 10000n * 10000n) % (10000n * 9971n)).toBe(0n)
      expect(input.quotient).toBe(10001n)
      const [needed, after] = pair.getInputAmount(amount(token1, 1992n))
      expect(needed.quotient).toBe(1000n)
      expect(after.reserve1.quotient).toBe(2_000_000n - 1992n)
    })

    it.each([
      [
        '1 raw unit into large balanced reserves',
        () => new Pair(amount(token0, 10n ** 24n), amount(token1, 10n ** 24n)).getOutputAmount(amount(token0, 1n)),
        InsufficientInputAmountError,
      ],
      ['a zero reserve (exact input)', () => new Pair(amount(token0, 0n), amount(token1, 10n)).getOutputAmount(amount(token0, 5n)), InsufficientReservesError],
      ['a zero reserve (exact output)', () => new Pair(amount(token0, 10n), amount(token1, 0n)).getInputAmount(amount(token0, 5n)), InsufficientReservesError],
      ['the whole output reserve', () => pair.getInputAmount(amount(token1, 2n * 10n ** 6n)), InsufficientReservesError],
      ['more than the output reserve', () => pair.getInputAmount(amount(token1, 3n * 10n ** 6n)), InsufficientReservesError],
      ['a negative input', () => pair.getOutputAmount(CurrencyAmount.fromRawAmount(token0, -5n)), InsufficientInputAmountError],
    ])('throws the typed error for %s', (_name, quote, errorClass) => {
      expect(quote).toThrow(errorClass)
      try {
        quote()
      } catch (error) {
        expect((error as Error).name).toBe(errorClass.name)
      }
    })

    it('refuses tokens outside the pair', () => {
      expect(() => pair.getOutputAmount(amount(token2, 5n))).toThrow('Invariant failed')
      expect(() => pair.getInputAmount(amount(token2, 5n))).toThrow('Invariant failed')
    })
  })

  describe('liquidity', () => {
    it('first mint is sqrt(a0·a1) − 1000, and nothing for 1000 of each', () => {
      const pair = new Pair(amount(token0, 0n), amount(token1, 0n))
      const supply = CurrencyAmount.fromRawAmount(pair.liquidityToken, 0n)
      expect(pair.getLiquidityMinted(supply, amount(token0, 10n ** 6n), amount(token1, 10n ** 6n)).quotient).toBe(999000n)
      expect(() => pair.getLiquidityMinted(supply, amount(token0, 1000n), amount(token1, 1000n))).toThrow(InsufficientInputAmountError)
    })

    it('later mints take the smaller share, and check currencies', () => {
      const pair = new Pair(amount(token0, 10000n), amount(token1, 1000n))
      const supply = CurrencyAmount.fromRawAmount(pair.liquidityToken, 1000n)
      expect(pair.getLiquidityMinted(supply, amount(token1, 1000n), amount(token0, 2000n)).quotient).toBe(200n)
      expect(() => pair.getLiquidityMinted(amount(token0, 1000n), amount(token0, 1n), amount(token1, 1n))).toThrow('Invariant failed')
      expect(() => pair.getLiquidityMinted(supply, amount(token0, 1n), amount(token2, 1n))).toThrow('Invariant failed')
    })

    it('values liquidity, adding the protocol share of fee growth when fees are on', () => {
      const pair = new Pair(amount(token0, 1000n), amount(token1, 1000n))
      const lp = pair.liquidityToken
      const supply = CurrencyAmount.fromRawAmount(lp, 500n)
      const liquidity = CurrencyAmount.fromRawAmount(lp, 500n)
      expect(pair.getLiquidityValue(token0, supply, liquidity).quotient).toBe(1000n)
      // rootK = 1000, rootKLast = 500: supply grows by 500·500/(5000+500) = 45 → 500·1000/545 = 917
      expect(pair.getLiquidityValue(token0, supply, CurrencyAmount.fromRawAmount(lp, 500n), true, 250000n).quotient).toBe(917n)
      expect(pair.getLiquidityValue(token0, supply, liquidity, true, 0n).quotient).toBe(1000n)
      expect(() => pair.getLiquidityValue(token0, supply, liquidity, true)).toThrow('Invariant failed')
      expect(() => pair.getLiquidityValue(token0, supply, CurrencyAmount.fromRawAmount(lp, 501n))).toThrow('Invariant failed')
      expect(() => pair.getLiquidityValue(token2, supply, liquidity)).toThrow('Invariant failed')
      expect(() => pair.getLiquidityValue(token0, CurrencyAmount.fromRawAmount(lp, 0n), CurrencyAmount.fromRawAmount(lp, 0n))).toThrow('Invariant failed')
    })
  })

  it('quotes big reserves exactly (no float anywhere)', () => {
    const pair = new Pair(amount(token0, 123456789n * E18), amount(token1, 987654321n * E18))
    const input = 5n * E18 + 7n
    const inWithFee = input * 9971n
    const expected = (inWithFee * 987654321n * E18) / (123456789n * E18 * 10000n + inWithFee)
    expect(pair.getOutputAmount(amount(token0, input))[0].quotient).toBe(expected)
  })
})
