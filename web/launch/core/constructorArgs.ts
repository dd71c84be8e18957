import { encodeAbiParameters, type Hex } from 'viem'

type Address = `0x${string}`

export interface LaunchTokenArgs {
  name: string
  symbol: string
  /** Base units. */
  totalSupply: bigint
  initialOwner: Address
  routersToWhitelist: readonly Address[]
}

const CONSTRUCTOR_INPUTS = [
  { name: 'name_', type: 'string' },
  { name: 'symbol_', type: 'string' },
  { name: 'totalSupply_', type: 'uint256' },
  { name: 'initialOwner', type: 'address' },
  { name: 'routersToWhitelist', type: 'address[]' },
] as const

/** The constructor arguments as the creation transaction appends them (with "0x"). */
export function encodeLaunchTokenArgs(args: LaunchTokenArgs): Hex {
  return encodeAbiParameters(CONSTRUCTOR_INPUTS, [args.name, args.symbol, args.totalSupply, args.initialOwner, [...args.routersToWhitelist]])
}
