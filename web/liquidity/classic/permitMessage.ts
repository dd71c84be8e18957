import type { Token } from '../../exchange'

type Address = `0x${string}`

/**
 * The typed data that lets `spender` take `value` of the pair's LP token from
 * `owner` until `deadline`; the pair signs under its LP token's name, so the
 * two pair kinds' permits never pass for each other.
 */
export function permitTypedData(args: {
  lpToken: Pick<Token, 'address' | 'name'>
  chainId: number
  owner: Address
  spender: Address
  value: bigint
  nonce: bigint
  deadline: bigint
}) {
  // the wallet library derives the domain's type from these four fields, in this order
  return {
    domain: { name: args.lpToken.name ?? '', version: '1', chainId: args.chainId, verifyingContract: args.lpToken.address as Address },
    types: {
      Permit: [
        { name: 'owner', type: 'address' },
        { name: 'spender', type: 'address' },
        { name: 'value', type: 'uint256' },
        { name: 'nonce', type: 'uint256' },
        { name: 'deadline', type: 'uint256' },
      ],
    },
    primaryType: 'Permit',
    message: { owner: args.owner, spender: args.spender, value: args.value, nonce: args.nonce, deadline: args.deadline },
  } as const
}
