import { describe, expect, test } from 'vitest'
import { Percent, Price } from '../../../exchange'
import { TOKEN_A, TOKEN_B, whole } from './fixtures'
import { classicAddSummary, poolShareText, supplyingText } from './classicTexts'

describe('classic form texts', () => {
  const price = new Price(TOKEN_A, TOKEN_B, 1n, 2n)
  test.each([
    { name: 'first deposit with a price', noLiquidity: true, price, share: undefined, expected: '100' },
    { name: 'first deposit without a price', noLiquidity: true, price: undefined, share: undefined, expected: '0' },
    { name: 'below a basis point', noLiquidity: false, price, share: new Percent(9n, 100_000n), expected: '<0.01' },
    { name: 'exactly a basis point', noLiquidity: false, price, share: new Percent(1n, 10_000n), expected: '0.01' },
    { name: 'a third', noLiquidity: false, price, share: new Percent(1n, 3n), expected: '33.33' },
  ])('share: $name', ({ noLiquidity, price: p, share, expected }) => {
    expect(poolShareText(noLiquidity, p, share)).toBe(expected)
  })
  test('pending text and recorded summary', () => {
    expect(supplyingText(whole(TOKEN_A, 1234n), whole(TOKEN_B, 5n))).toBe('Supplying 1,234 AAA and 5 BBB')
    expect(classicAddSummary(whole(TOKEN_A, 1234n), whole(TOKEN_B, 5n))).toEqual({
      summary: 'Add 1230 AAA and 5 BBB',
      translatableSummary: { text: 'Add %amountA% %symbolA% and %amountB% %symbolB%', data: { amountA: '1230', symbolA: 'AAA', amountB: '5', symbolB: 'BBB' } },
    })
  })
})
