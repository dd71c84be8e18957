import { getAddress, isAddress } from 'viem'

/** Returns the EIP-55 checksum form; any letter case of a valid address is accepted. */
export function validateAndParseAddress(address: string): `0x${string}` {
  if (typeof address !== 'string' || !isAddress(address, { strict: false })) throw new Error(`${address} is not a valid address.`)
  return getAddress(address)
}
