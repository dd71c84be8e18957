import { decodeFunctionData, encodeFunctionData, parseAbi, zeroAddress, type Hex } from 'viem'
import { CurrencyAmount, Percent, Position, type Currency } from '../../../exchange'

export const POSITION_MANAGER_ABI = parseAbi([
  'function multicall(bytes[] data) payable returns (bytes[] results)',
  'function createAndInitializePoolIfNecessary(address token0, address token1, uint24 fee, uint160 sqrtPriceX96) payable returns (address pool)',
  'struct MintParams { address token0; address token1; uint24 fee; int24 tickLower; int24 tickUpper; uint256 amount0Desired; uint256 amount1Desired; uint256 amount0Min; uint256 amount1Min; address recipient; uint256 deadline; }',
  'function mint(MintParams params) payable returns (uint256 tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
  'struct IncreaseLiquidityParams { uint256 tokenId; uint256 amount0Desired; uint256 amount1Desired; uint256 amount0Min; uint256 amount1Min; uint256 deadline; }',
  'function increaseLiquidity(IncreaseLiquidityParams params) payable returns (uint128 liquidity, uint256 amount0, uint256 amount1)',
  'struct DecreaseLiquidityParams { uint256 tokenId; uint128 liquidity; uint256 amount0Min; uint256 amount1Min; uint256 deadline; }',
  'function decreaseLiquidity(DecreaseLiquidityParams params) payable returns (uint256 amount0, uint256 amount1)',
  'struct CollectParams { uint256 tokenId; address recipient; uint128 amount0Max; uint128 amount1Max; }',
  'function collect(CollectParams params) payable returns (uint256 amount0, uint256 amount1)',
  'function refundETH() payable',
  'function unwrapWETH9(uint256 amountMinimum, address recipient) payable',
  'function sweepToken(address token, uint256 amountMinimum, address recipient) payable',
  'function positions(uint256 tokenId) view returns (uint96 nonce, address operator, address token0, address token1, uint24 fee, int24 tickLower, int24 tickUpper, uint128 liquidity, uint256 feeGrowthInside0LastX128, uint256 feeGrowthInside1LastX128, uint128 tokensOwed0, uint128 tokensOwed1)',
])

export const MAX_UINT128 = 2n ** 128n - 1n

export interface MethodParameters {
  calldata: Hex
  value: bigint
}

type Address = `0x${string}`

interface CommonAddOptions {
  slippageTolerance: Percent
  deadline: bigint
  /** The currency paid as native; must be one of the pool's tokens once wrapped. */
  useNative?: Currency
}

export type AddOptions =
  | (CommonAddOptions & { recipient: Address; createPool?: boolean; tokenId?: undefined })
  | (CommonAddOptions & { tokenId: bigint; recipient?: undefined; createPool?: undefined })

const encode = (data: Parameters<typeof encodeFunctionData<typeof POSITION_MANAGER_ABI>>[0]) => encodeFunctionData(data)

function multicall(calls: Hex[], value: bigint): MethodParameters {
  return { calldata: encodeFunctionData({ abi: POSITION_MANAGER_ABI, functionName: 'multicall', args: [calls] }), value }
}

/**
 * The position the manager actually creates from a position's desired amounts: it recomputes the
 * liquidity from them without full precision, which can take a little less than the amounts desired.
 * Its mint amounts are what the deposit moves, to the raw unit.
 */
export function positionAsMinted(position: Position): Position {
  const { pool, tickLower, tickUpper } = position
  return Position.fromAmounts({ pool, tickLower, tickUpper, ...position.mintAmounts, useFullPrecision: false })
}

/** One multicall that mints (creating the pool first if asked) or grows a position, paying native through the call's value. */
export function addCallParameters(position: Position, options: AddOptions): MethodParameters {
  if (position.liquidity <= 0n) throw new Error('ZERO_LIQUIDITY')
  const { pool, tickLower, tickUpper } = position
  const { amount0: amount0Desired, amount1: amount1Desired } = position.mintAmounts
  const { amount0: amount0Min, amount1: amount1Min } = position.mintAmountsWithSlippage(options.slippageTolerance)
  const calls: Hex[] = []
  if (options.tokenId === undefined && options.createPool) {
    calls.push(
      encode({
        abi: POSITION_MANAGER_ABI,
        functionName: 'createAndInitializePoolIfNecessary',
        args: [pool.token0.address as Address, pool.token1.address as Address, pool.fee, pool.sqrtRatioX96],
      }),
    )
  }
  if (options.tokenId === undefined) {
    const { token0, token1, fee } = pool
    const params = {
      token0: token0.address as Address,
      token1: token1.address as Address,
      fee,
      tickLower,
      tickUpper,
      amount0Desired,
      amount1Desired,
      amount0Min,
      amount1Min,
      recipient: options.recipient,
      deadline: options.deadline,
    }
    calls.push(encode({ abi: POSITION_MANAGER_ABI, functionName: 'mint', args: [params] }))
  } else {
    const params = { tokenId: options.tokenId, amount0Desired, amount1Desired, amount0Min, amount1Min, deadline: options.deadline }
    calls.push(encode({ abi: POSITION_MANAGER_ABI, functionName: 'increaseLiquidity', args: [params] }))
  }
  let value = 0n
  if (options.useNative) {
    const wrapped = options.useNative.wrapped
    if (!pool.token0.equals(wrapped) && !pool.token1.equals(wrapped)) throw new Error('NO_WETH')
    value = pool.token0.equals(wrapped) ? amount0Desired : amount1Desired
    if (value > 0n) calls.push(encode({ abi: POSITION_MANAGER_ABI, functionName: 'refundETH' }))
  }
  return multicall(calls, value)
}

/**
 * Grows a position staked in the farm: the farm takes the manager's `increaseLiquidity` entry
 * alone in its own `multicall` and returns unused native itself, so no `refundETH` follows.
 */
export function farmAddCallParameters(position: Position, options: CommonAddOptions & { tokenId: bigint }): MethodParameters {
  const { calldata, value } = addCallParameters(position, options)
  const [increase] = decodeFunctionData({ abi: POSITION_MANAGER_ABI, data: calldata }).args![0] as readonly Hex[]
  return multicall([increase], value)
}

export interface CollectOptions {
  tokenId: bigint
  /** What the position is owed in each token; a native currency here pays out unwrapped. */
  expectedCurrencyOwed0: CurrencyAmount<Currency>
  expectedCurrencyOwed1: CurrencyAmount<Currency>
  recipient: Address
}

function collectCalls({ tokenId, expectedCurrencyOwed0, expectedCurrencyOwed1, recipient }: CollectOptions): Hex[] {
  const native0 = expectedCurrencyOwed0.currency.isNative
  const native1 = expectedCurrencyOwed1.currency.isNative
  const involvesNative = native0 || native1
  // native pay-out: the manager keeps both tokens, unwraps one and sweeps the other to the owner
  const calls: Hex[] = [
    encode({
      abi: POSITION_MANAGER_ABI,
      functionName: 'collect',
      args: [{ tokenId, recipient: involvesNative ? zeroAddress : recipient, amount0Max: MAX_UINT128, amount1Max: MAX_UINT128 }],
    }),
  ]
  if (involvesNative) {
    const [nativeOwed, tokenOwed] = native0 ? [expectedCurrencyOwed0, expectedCurrencyOwed1] : [expectedCurrencyOwed1, expectedCurrencyOwed0]
    calls.push(encode({ abi: POSITION_MANAGER_ABI, functionName: 'unwrapWETH9', args: [nativeOwed.quotient, recipient] }))
    calls.push(
      encode({ abi: POSITION_MANAGER_ABI, functionName: 'sweepToken', args: [tokenOwed.currency.wrapped.address as Address, tokenOwed.quotient, recipient] }),
    )
  }
  return calls
}

/** Collects every fee owed to a position, unwrapping the native side when the owed amounts name it. */
export function collectCallParameters(options: CollectOptions): MethodParameters {
  return multicall(collectCalls(options), 0n)
}

export interface RemoveOptions {
  tokenId: bigint
  liquidityPercentage: Percent
  slippageTolerance: Percent
  deadline: bigint
  /** The fees owed (0 when unknown), in the currencies to pay out, and who receives them. */
  collectOptions: Omit<CollectOptions, 'tokenId'>
}

/** The share of the position to withdraw, and its minimum amounts under the slippage. */
export function partialPosition(position: Position, liquidityPercentage: Percent): Position {
  const liquidity = liquidityPercentage.multiply(position.liquidity).quotient
  return new Position({ pool: position.pool, liquidity, tickLower: position.tickLower, tickUpper: position.tickUpper })
}

/** Withdraws a share of the liquidity and collects it with all fees, in one multicall; the token is kept. */
export function removeCallParameters(position: Position, options: RemoveOptions): MethodParameters {
  const partial = partialPosition(position, options.liquidityPercentage)
  if (partial.liquidity <= 0n) throw new Error('ZERO_LIQUIDITY')
  const { amount0: amount0Min, amount1: amount1Min } = partial.burnAmountsWithSlippage(options.slippageTolerance)
  const decrease = encode({
    abi: POSITION_MANAGER_ABI,
    functionName: 'decreaseLiquidity',
    args: [{ tokenId: options.tokenId, liquidity: partial.liquidity, amount0Min, amount1Min, deadline: options.deadline }],
  })
  const { expectedCurrencyOwed0: fee0, expectedCurrencyOwed1: fee1, recipient } = options.collectOptions
  const collect = collectCalls({
    tokenId: options.tokenId,
    expectedCurrencyOwed0: fee0.add(CurrencyAmount.fromRawAmount(fee0.currency, amount0Min)),
    expectedCurrencyOwed1: fee1.add(CurrencyAmount.fromRawAmount(fee1.currency, amount1Min)),
    recipient,
  })
  return multicall([decrease, ...collect], 0n)
}
