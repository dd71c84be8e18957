import { expect, test } from 'vitest'
import { CurrencyAmount, ERC20Token } from '../../exchange'
import { NATIVE } from '../../shared/liquidity-forms/core/fixtures'
import { seedLiquidityCall } from './seedLiquidity'

const token = new ERC20Token(369, '0x00000000000000000000000000000000000000aa', 18, 'RKT', 'Rocket')
const recipient = `0x${'11'.repeat(20)}` as const

test('the token amount as desired, both minimums 3 % below (rounded down), the native amount as value', () => {
  const native = CurrencyAmount.fromRawAmount(NATIVE, 1000n * 10n ** 18n)
  const tokens = CurrencyAmount.fromRawAmount(token, 600_001n)
  const call = seedLiquidityCall(native, tokens, { recipient, deadline: 1234n })
  expect(call).toEqual({
    functionName: 'addLiquidityETH',
    args: [token.address, 600_001n, 582_000n, 970n * 10n ** 18n, recipient, 1234n],
    value: 1000n * 10n ** 18n,
  })
})
