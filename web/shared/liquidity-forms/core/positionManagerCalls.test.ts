import { decodeFunctionData, getAddress, zeroAddress, type Hex } from 'viem'
import { describe, expect, it } from 'vitest'
import { CurrencyAmount, FeeAmount, Percent, Position } from '../../../exchange'
import { NATIVE, poolAtTick, TOKEN_A, TOKEN_B } from './fixtures'
import {
  MAX_UINT128,
  POSITION_MANAGER_ABI,
  addCallParameters,
  collectCallParameters,
  farmAddCallParameters,
  removeCallParameters,
} from './positionManagerCalls'

const RECIPIENT = getAddress('0x00000000000000000000000000000000000000aa')
const SLIPPAGE = new Percent(50n, 10000n)
const WRAPPED = NATIVE.wrapped

/** The entries of a multicall, each decoded to its function name and arguments. */
function entries(calldata: Hex) {
  const outer = decodeFunctionData({ abi: POSITION_MANAGER_ABI, data: calldata })
  expect(outer.functionName).toBe('multicall')
  return (outer.args![0] as Hex[]).map((data) => decodeFunctionData({ abi: POSITION_MANAGER_ABI, data }))
}

const position = (pool = poolAtTick(0), liquidity = 10n ** 18n, lower = -6950, upper = 6950) =>
  new Position({ pool, liquidity, tickLower: lower, tickUpper: upper })

describe('adding through the position manager', () => {
  it('mints with the position amounts and their slippage minimums, creating the pool first when asked', () => {
    const p = position()
    const { amount0Min, amount1Min } = { amount0Min: p.mintAmountsWithSlippage(SLIPPAGE).amount0, amount1Min: p.mintAmountsWithSlippage(SLIPPAGE).amount1 }
    const { calldata, value } = addCallParameters(p, { slippageTolerance: SLIPPAGE, deadline: 1234n, recipient: RECIPIENT, createPool: true })
    const [create, mint, ...rest] = entries(calldata)
    expect(create).toEqual({ functionName: 'createAndInitializePoolIfNecessary', args: [TOKEN_A.address, TOKEN_B.address, 2500, p.pool.sqrtRatioX96] })
    expect(mint).toEqual({
      functionName: 'mint',
      args: [
        {
          token0: TOKEN_A.address,
          token1: TOKEN_B.address,
          fee: 2500,
          tickLower: -6950,
          tickUpper: 6950,
          amount0Desired: p.mintAmounts.amount0,
          amount1Desired: p.mintAmounts.amount1,
          amount0Min,
          amount1Min,
          recipient: RECIPIENT,
          deadline: 1234n,
        },
      ],
    })
    expect(rest).toEqual([])
    expect(value).toBe(0n)
    // the minimums are real bounds below the desired amounts
    expect(amount0Min < p.mintAmounts.amount0 && amount1Min < p.mintAmounts.amount1).toBe(true)
  })

  it.each([
    // the native side pays through the value and gets its change back
    ['native is token1, in range', poolAtTick(0, FeeAmount.LOW, TOKEN_A, WRAPPED), -100, 100, 'amount1', true],
    // a range above the price takes no token1: nothing to send, nothing to refund
    ['native is token1, range above price', poolAtTick(0, FeeAmount.LOW, TOKEN_A, WRAPPED), 100, 200, 'amount1', false],
  ] as const)('%s', (_name, pool, lower, upper, side, refund) => {
    const p = position(pool, 10n ** 18n, lower, upper)
    const { calldata, value } = addCallParameters(p, { slippageTolerance: SLIPPAGE, deadline: 1n, recipient: RECIPIENT, useNative: NATIVE })
    expect(value).toBe(p.mintAmounts[side])
    expect(entries(calldata).map((e) => e.functionName)).toEqual(refund ? ['mint', 'refundETH'] : ['mint'])
  })

  it('increases an existing position by token id', () => {
    const p = position()
    const { calldata } = addCallParameters(p, { slippageTolerance: SLIPPAGE, deadline: 9n, tokenId: 42n })
    const min = p.mintAmountsWithSlippage(SLIPPAGE)
    expect(entries(calldata)).toEqual([
      {
        functionName: 'increaseLiquidity',
        args: [
          {
            tokenId: 42n,
            amount0Desired: p.mintAmounts.amount0,
            amount1Desired: p.mintAmounts.amount1,
            amount0Min: min.amount0,
            amount1Min: min.amount1,
            deadline: 9n,
          },
        ],
      },
    ])
  })

  it.each([
    // the farm refunds unused native itself: value as at the manager, no refundETH entry
    ['native side in range', poolAtTick(0, FeeAmount.LOW, TOKEN_A, WRAPPED), -100, 100, NATIVE, 'amount1'],
    ['native side above the range takes nothing', poolAtTick(0, FeeAmount.LOW, TOKEN_A, WRAPPED), 100, 200, NATIVE, undefined],
    ['both tokens', poolAtTick(0), -100, 100, undefined, undefined],
  ] as const)('a staked position grows through the farm with the increase entry alone: %s', (_name, pool, lower, upper, useNative, side) => {
    const p = position(pool, 10n ** 18n, lower, upper)
    const options = { slippageTolerance: SLIPPAGE, deadline: 9n, tokenId: 42n, useNative }
    const manager = addCallParameters(p, options)
    const farm = farmAddCallParameters(p, options)
    const [increase] = entries(farm.calldata)
    expect(entries(farm.calldata)).toEqual([increase])
    expect(increase).toEqual(entries(manager.calldata)[0])
    expect(increase.functionName).toBe('increaseLiquidity')
    expect(farm.value).toBe(side ? p.mintAmounts[side] : 0n)
    expect(farm.value).toBe(manager.value)
  })

  it.each([
    ['an empty position', position(poolAtTick(0), 0n), undefined, 'ZERO_LIQUIDITY'],
    ['native that is not in the pool', position(), NATIVE, 'NO_WETH'],
  ])('refuses %s', (_name, p, useNative, error) => {
    expect(() => addCallParameters(p, { slippageTolerance: SLIPPAGE, deadline: 1n, recipient: RECIPIENT, useNative })).toThrow(error)
  })
})

describe('removing and collecting', () => {
  it('withdraws the share with burn minimums and collects fees plus those minimums', () => {
    const p = position()
    const fee0 = CurrencyAmount.fromRawAmount(TOKEN_A, 7n)
    const fee1 = CurrencyAmount.fromRawAmount(TOKEN_B, 9n)
    const { calldata, value } = removeCallParameters(p, {
      tokenId: 5n,
      liquidityPercentage: new Percent(50, 100),
      slippageTolerance: SLIPPAGE,
      deadline: 77n,
      collectOptions: { expectedCurrencyOwed0: fee0, expectedCurrencyOwed1: fee1, recipient: RECIPIENT },
    })
    const half = new Position({ pool: p.pool, liquidity: 5n * 10n ** 17n, tickLower: -6950, tickUpper: 6950 })
    const min = half.burnAmountsWithSlippage(SLIPPAGE)
    expect(value).toBe(0n)
    expect(entries(calldata)).toEqual([
      {
        functionName: 'decreaseLiquidity',
        args: [{ tokenId: 5n, liquidity: 5n * 10n ** 17n, amount0Min: min.amount0, amount1Min: min.amount1, deadline: 77n }],
      },
      { functionName: 'collect', args: [{ tokenId: 5n, recipient: RECIPIENT, amount0Max: MAX_UINT128, amount1Max: MAX_UINT128 }] },
    ])
    expect(() =>
      removeCallParameters(position(p.pool, 1n), {
        tokenId: 5n,
        liquidityPercentage: new Percent(1, 100),
        slippageTolerance: SLIPPAGE,
        deadline: 1n,
        collectOptions: { expectedCurrencyOwed0: fee0, expectedCurrencyOwed1: fee1, recipient: RECIPIENT },
      }),
    ).toThrow('ZERO_LIQUIDITY')
  })

  it('pays the native side out unwrapped through the manager, or keeps it wrapped', () => {
    const owed = [CurrencyAmount.fromRawAmount(TOKEN_A, 11n), CurrencyAmount.fromRawAmount(NATIVE, 13n)] as const
    const unwrapped = collectCallParameters({ tokenId: 3n, expectedCurrencyOwed0: owed[0], expectedCurrencyOwed1: owed[1], recipient: RECIPIENT })
    expect(unwrapped.value).toBe(0n)
    expect(entries(unwrapped.calldata)).toEqual([
      { functionName: 'collect', args: [{ tokenId: 3n, recipient: zeroAddress, amount0Max: MAX_UINT128, amount1Max: MAX_UINT128 }] },
      { functionName: 'unwrapWETH9', args: [13n, RECIPIENT] },
      { functionName: 'sweepToken', args: [TOKEN_A.address, 11n, RECIPIENT] },
    ])
    const wrapped = collectCallParameters({
      tokenId: 3n,
      expectedCurrencyOwed0: owed[0],
      expectedCurrencyOwed1: CurrencyAmount.fromRawAmount(WRAPPED, 13n),
      recipient: RECIPIENT,
    })
    expect(entries(wrapped.calldata).map((e) => e.functionName)).toEqual(['collect'])
  })
})
