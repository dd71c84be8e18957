import { decodeFunctionData, getAddress, parseAbi } from 'viem'
import { describe, expect, test } from 'vitest'
import { CurrencyAmount, Percent, Position } from '../../exchange'
import { TOKEN_A, TOKEN_B, poolAtTick } from '../../shared/liquidity-forms/core/fixtures'
import { POSITION_MANAGER_ABI, removeCallParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'
import { farmRemoveCallParameters } from './farmCalls'
import { removeButtonText } from './removeText'

const FARM = parseAbi([
  'function multicall(bytes[] data) payable returns (bytes[] results)',
  'function withdraw(uint256 tokenId, address to) returns (uint256 reward)',
  'function harvest(uint256 tokenId, address to) returns (uint256 reward)',
])
const account = '0x00000000000000000000000000000000000000aa'

describe('farm removal', () => {
  const position = new Position({ pool: poolAtTick(0), liquidity: 10n ** 18n, tickLower: -500, tickUpper: 500 })
  const managerCall = removeCallParameters(position, {
    tokenId: 7n,
    liquidityPercentage: new Percent(50, 100),
    slippageTolerance: new Percent(50, 10_000),
    deadline: 1000n,
    collectOptions: {
      expectedCurrencyOwed0: CurrencyAmount.fromRawAmount(TOKEN_A, 0n),
      expectedCurrencyOwed1: CurrencyAmount.fromRawAmount(TOKEN_B, 0n),
      recipient: account,
    },
  })
  const inner = (decodeFunctionData({ abi: POSITION_MANAGER_ABI, data: managerCall.calldata }).args![0] as readonly `0x${string}`[]).slice()

  test.each([
    [true, 'withdraw'],
    [false, 'harvest'],
  ] as const)('removing all=%s keeps the manager calls and ends with %s to the account', (all, last) => {
    const call = farmRemoveCallParameters(managerCall, 7n, account, all)
    const calls = decodeFunctionData({ abi: FARM, data: call.calldata }).args![0] as readonly `0x${string}`[]
    expect(calls.slice(0, -1)).toEqual(inner)
    const tail = decodeFunctionData({ abi: FARM, data: calls.at(-1)! })
    expect(tail.functionName).toBe(last)
    expect(tail.args).toEqual([7n, getAddress(account)])
    expect(call.value).toBe(0n)
  })
})

describe('remove button', () => {
  test.each([
    [{ account: undefined, percent: 50, manager: true }, 'Connect Wallet'],
    [{ account, percent: 50, manager: false }, 'Not your position'],
    [{ account, percent: 0, manager: true }, 'Enter a percent'],
    [{ account, percent: Number.NaN, manager: true }, 'Enter a percent'],
    [{ account, percent: 1, manager: true }, undefined],
  ])('%j → %s', (args, want) => {
    expect(removeButtonText(args)).toBe(want)
  })
})
