import { decodeFunctionData, encodeFunctionData, parseAbi, type Hex } from 'viem'
import { POSITION_MANAGER_ABI, type MethodParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'

type Address = `0x${string}`

const FARM_POSITION_ABI = parseAbi([
  'function multicall(bytes[] data) payable returns (bytes[] results)',
  'function withdraw(uint256 tokenId, address to) returns (uint256 reward)',
  'function harvest(uint256 tokenId, address to) returns (uint256 reward)',
])

/** The farm relays the manager's calls for a staked position; it then hands the token back (all) or pays the reward (part). */
export function farmRemoveCallParameters(managerCall: MethodParameters, tokenId: bigint, account: Address, removesAll: boolean): MethodParameters {
  const { args } = decodeFunctionData({ abi: POSITION_MANAGER_ABI, data: managerCall.calldata })
  const calls = [...(args![0] as readonly Hex[])]
  calls.push(encodeFunctionData({ abi: FARM_POSITION_ABI, functionName: removesAll ? 'withdraw' : 'harvest', args: [tokenId, account] }))
  return { calldata: encodeFunctionData({ abi: FARM_POSITION_ABI, functionName: 'multicall', args: [calls] }), value: managerCall.value }
}
