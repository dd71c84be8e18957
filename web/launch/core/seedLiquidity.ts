import { parseAbi } from 'viem'
import { calculateSlippageAmount, type Currency, type CurrencyAmount } from '../../exchange'

/** Seeding keeps its own 3 % bound, whatever the user's slippage setting. */
export const SEED_SLIPPAGE_BPS = 300

export const ADD_LIQUIDITY_ETH_ABI = parseAbi([
  'function addLiquidityETH(address token, uint256 amountTokenDesired, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) payable returns (uint256 amountToken, uint256 amountETH, uint256 liquidity)',
])

type Address = `0x${string}`

/** `addLiquidityETH` on the classic router: the token amount and the native amount as value, each with its 3 % minimum. */
export function seedLiquidityCall(
  amountNative: CurrencyAmount<Currency>,
  amountToken: CurrencyAmount<Currency>,
  options: { recipient: Address; deadline: bigint },
) {
  const token = amountToken.currency.wrapped.address as Address
  const [tokenMin] = calculateSlippageAmount(amountToken, SEED_SLIPPAGE_BPS)
  const [nativeMin] = calculateSlippageAmount(amountNative, SEED_SLIPPAGE_BPS)
  return {
    functionName: 'addLiquidityETH' as const,
    args: [token, amountToken.quotient, tokenMin, nativeMin, options.recipient, options.deadline] as const,
    value: amountNative.quotient,
  }
}
