import { concatHex, getAddress, keccak256 } from 'viem'

/** CREATE2 address: last 20 bytes of keccak256(0xff ‖ deployer ‖ salt ‖ init-code hash), checksummed. */
export function create2Address(deployer: `0x${string}`, salt: `0x${string}`, initCodeHash: `0x${string}`): `0x${string}` {
  const hash = keccak256(concatHex(['0xff', deployer, salt, initCodeHash]))
  return getAddress(`0x${hash.slice(26)}`)
}
