import { encodeFunctionData, parseAbi, type Hex } from 'viem'
import { calculateSlippageAmount, type Currency, type CurrencyAmount, type Token } from '../../exchange'
import { CLASSIC_ROUTER_ABI, type ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import type { SplitSignature } from './splitSignature'

type Address = `0x${string}`

const REMOVE_ABI = [
  ...CLASSIC_ROUTER_ABI,
  ...parseAbi([
    'function removeLiquidityETHSupportingFeeOnTransferTokens(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) returns (uint256 amountETH)',
    'function removeLiquidityWithPermit(address tokenA, address tokenB, uint256 liquidity, uint256 amountAMin, uint256 amountBMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s) returns (uint256 amountA, uint256 amountB)',
    'function removeLiquidityETHWithPermit(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s) returns (uint256 amountToken, uint256 amountETH)',
    'function removeLiquidityETHWithPermitSupportingFeeOnTransferTokens(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline, bool approveMax, uint8 v, bytes32 r, bytes32 s) returns (uint256 amountETH)',
  ]),
] as const

/** A permit signature with the deadline it was signed for. */
export interface RemovePermit extends SplitSignature {
  deadline: bigint
}

/** How the router may take the LP tokens: an on-chain allowance or a signed permit. */
export type RemoveAuthorisation = 'approval' | 'signature'

/**
 * The newer page prefers an allowance already on chain (the permit then stays
 * unspent); the older one uses a signature whenever it has one.
 */
export function chooseRemoveAuthorisation(kind: ClassicKind, approved: boolean, signed: boolean): RemoveAuthorisation | undefined {
  if (kind === 'v2') return approved ? 'approval' : signed ? 'signature' : undefined
  return signed ? 'signature' : approved ? 'approval' : undefined
}

export interface RemoveCandidate {
  method: string
  calldata: Hex
}

/**
 * Router calls that burn `liquidity` for at least the slippage minimums, in
 * the order to try them. With a native member the newer router gets a second
 * candidate for tokens that take a fee on transfer.
 */
export function classicRemoveCandidates(args: {
  kind: ClassicKind
  authorisation: RemoveAuthorisation
  liquidity: CurrencyAmount<Token>
  amountA: CurrencyAmount<Currency>
  amountB: CurrencyAmount<Currency>
  slippageBps: number
  recipient: Address
  deadline: bigint
  permit?: RemovePermit
}): RemoveCandidate[] {
  const { kind, authorisation, liquidity, amountA, amountB, slippageBps, recipient, permit } = args
  if (authorisation === 'signature' && !permit) throw new Error('A signed removal needs the permit')
  const signed = authorisation === 'signature' ? permit : undefined
  const deadline = signed ? signed.deadline : args.deadline
  const permitArgs = signed ? ([false, signed.v, signed.r, signed.s] as const) : ([] as const)
  const min = (amount: CurrencyAmount<Currency>) => calculateSlippageAmount(amount, slippageBps)[0]
  const encode = (method: string, head: readonly unknown[]): RemoveCandidate => ({
    method,
    calldata: encodeFunctionData({ abi: REMOVE_ABI, functionName: method as never, args: [...head, recipient, deadline, ...permitArgs] as never }),
  })
  const suffix = signed ? 'WithPermit' : ''
  if (amountA.currency.isNative || amountB.currency.isNative) {
    const [token, native] = amountA.currency.isNative ? [amountB, amountA] : [amountA, amountB]
    const head = [token.currency.wrapped.address, liquidity.quotient, min(token), min(native)] as const
    const plain = encode(`removeLiquidityETH${suffix}`, head)
    return kind === 'v2' ? [plain, encode(`removeLiquidityETH${suffix}SupportingFeeOnTransferTokens`, head)] : [plain]
  }
  const head = [amountA.currency.wrapped.address, amountB.currency.wrapped.address, liquidity.quotient, min(amountA), min(amountB)] as const
  return [encode(`removeLiquidity${suffix}`, head)]
}
