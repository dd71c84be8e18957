import { CurrencyAmount, ERC20Token, FeeAmount, Native, Pool, TickMath, type Currency } from '../../../exchange'
import { configureChainSettings, getChainSettings } from '../../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../../exchange/test/fixtures'

// Two 18-decimal tokens in a fixed order and a wrapped native that sorts after both.
export const TOKEN_A = new ERC20Token(369, '0x0000000000000000000000000000000000000001', 18, 'AAA', 'Token A')
export const TOKEN_B = new ERC20Token(369, '0x0000000000000000000000000000000000000002', 18, 'BBB', 'Token B')
// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
export const NATIVE = Native.onChain(369)

/** A pool of A and B at price 1 (tick 0) with some liquidity. */
export function poolAtTick(tick: number, fee = FeeAmount.MEDIUM, a = TOKEN_A, b = TOKEN_B): Pool {
  return new Pool(a, b, fee, TickMath.getSqrtRatioAtTick(tick), 10n ** 20n, tick, [])
}

export const whole = <T extends Currency>(currency: T, units: bigint) => CurrencyAmount.fromRawAmount(currency, units * 10n ** 18n)
