import { describe, expect, test } from 'vitest'
import { Percent } from '../../exchange'
import { computeV1QuoteNumbers } from '../v1/v1Quote'

describe('V1 direct quote math', () => {
  test.each([
    // amountIn, reserveIn, reserveOut, expected out
    ['balanced pool', 1000n, 1_000_000n, 1_000_000n, 989n], // 990 after fee → 990·10^6 / 1000990
    ['fee floors', 199n, 10n ** 18n, 10n ** 18n, 196n],
    ['empty pool', 1000n, 0n, 0n, 0n],
    ['nothing in', 0n, 10n, 10n, 0n],
  ])('%s', (_name, amountIn, reserveIn, reserveOut, out) => {
    expect(computeV1QuoteNumbers(amountIn, reserveIn, reserveOut).amountOut).toBe(out)
  })

  test('impact against the spot output; none when the output is all spot; absent when there is no reserve', () => {
    const { priceImpact } = computeV1QuoteNumbers(1000n, 1_000_000n, 1_000_000n)
    expect(priceImpact!.equalTo(new Percent(990n - 989n, 990n))).toBe(true)
    expect(computeV1QuoteNumbers(1n, 10n ** 18n, 10n ** 18n).priceImpact!.equalTo(new Percent(0n, 1n))).toBe(true)
    expect(computeV1QuoteNumbers(1000n, 0n, 0n).priceImpact).toBeUndefined()
  })
})
